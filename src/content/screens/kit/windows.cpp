/*
 * Builds the frames that screens fill: centred windows and dialogs, a phone whose display holds
 * pages, and a loading panel on a canvas of its own. Windows and phones start from the same
 * hidden, veiled root and return it with an empty body; the dialog and the phone message fill that
 * body and return just the root. Inside a frame the pieces are cut from one shrinking Slot, so
 * moving a cut moves everything after it.
 */
#include "content/art/menu/pictures.h"
#include "content/screens/kit/kit.h"
#include "menu/tips.h"
#include "platform/scene/scene.h"

namespace tamrin::kit {
namespace {

constexpr float kMargin = 28;
const Vec2 kPhoneSize{436, 690};

/// Lets its object grow into place when it is shown.
class PopIn : public Component {
public:
    PopIn() { runsWhileSuspended = true; }

    // Each showing starts at 95% of full size; at 0.55 a second the missing 0.05 is made up in
    // about 0.09 seconds.
    void onEnable() override { shortfall_ = 0.05f; }
    void onLateFrame() override {
        constexpr float kRate = 0.55f;  // shares of the size a second
        // Once the shortfall is exactly 0 the scale is no longer written, so the last step has to
        // land on 0.
        if (shortfall_ == 0) return;
        shortfall_ = moveTowards(shortfall_, 0, kRate * realFrameTime());
        object().setLocalScale(Vec3{1 - shortfall_});
    }

private:
    float shortfall_ = 0;
};

// The veil is an Image on the root itself, which fills the parent, so it dims and blocks touches
// over the whole of it and not just under the frame.
Object& modalRoot(Object& parent, std::string name) {
    Object& root = hiddenBox(parent, {}, std::move(name));
    auto& veil = root.add<Image>();
    veil.color = rgb(0x05080e, 0.3f);
    veil.blocksTouches = true;
    return root;
}

// The black pill is centred before any cutting, so it sits in the middle of the whole bar. The
// signs are cut from the right, which puts the first in the list outermost.
void addStatusBar(Object& phone, Slot slot) {
    plate(phone, slot.at(kCentre, {92, 20}), kBlack, 10);
    label(phone, slot.cutLeft(110), "Tamrin", kLabel.sized(16).left());
    for (const char* sign : {"battery_full", "signal_cellular_alt", "wifi"})
        icon(phone, slot.cutRight(19, 3), sign);
}

}  // namespace

Window window(Object& parent, std::string name, WindowHead head, Vec2 size,
              std::vector<Choice> choices) {
    Object& root = modalRoot(parent, std::move(name));
    Object& frame = panel(root, at(kCentre, size)).object();
    // The growth belongs to the frame and not to the root, so the veil covers the parent from the
    // first frame.
    frame.add<PopIn>();

    Slot rest = Slot{}.inset(kMargin, 24);
    Slot top = rest.cutTop(50, 12);
    badge(frame, top.cutLeft(50, 16), std::move(head.icon), head.tint);
    caption(frame, top, std::move(head.title), kTitle.sized(36).left());
    Image& rule = plate(frame, rest.cutTop(2, 16), head.tint, 0);
    rule.endTint = kWhite.withAlpha(0);
    rule.tintsRight = true;

    // With no choices nothing is cut, and the body keeps the room down to the inset. The body's
    // box has to come after this cut, or it would run under the buttons.
    const Slot foot = choices.empty() ? Slot{} : rest.cutBottom(kButtonHeight, 18);
    Object& body = box(frame, rest, "body");
    buttonRow(frame, foot, std::move(choices));
    return {root, body};
}

Object& dialog(Object& parent, std::string name, WindowHead head, Words message,
               std::vector<Choice> choices) {
    // Only the English text is measured, whichever language is shown, and it must be read before
    // the message is moved below. 130 characters still give a height of 350, 131 give 440.
    const bool wordy = message.english.size() > 130;
    const Vec2 size{choices.size() > 2 ? 860 : 720, wordy ? 440 : 350};
    const Window made = window(parent, std::move(name), std::move(head), size, std::move(choices));
    caption(made.body, {}, std::move(message), kBody.sized(27));
    return made.root;
}

Window phone(Object& parent, std::string name) {
    Object& root = modalRoot(parent, std::move(name));
    Object& handset = box(root, at(kCentre, kPhoneSize), "handset");
    handset.add<PopIn>();
    const Color metal = rgb(0x7c8698);
    // The negative margin pushes the key outwards: it runs from -6 to 4 about the handset's right
    // edge, so 4 units show beside the shell.
    plate(handset, at(kTopRight, {10, 78}, {-4, 170}), metal.shaded(0.7f), 4);
    for (const float y : {130.f, 196.f})
        plate(handset, at(kTopLeft, {10, 52}, {-4, y}), metal.shaded(0.7f), 4);
    Image& shell = plate(handset, {}, metal, 52);
    shell.endTint = kWhite.shaded(0.45f);
    shell.shadowReach = 40;
    // The corner radius falls by the same amount as the inset, 52 - 3 = 49 and 52 - 12 = 40 for
    // the wallpaper, which keeps the curves concentric.
    plate(handset, Slot{}.inset(3), rgb(0x030407), 49).borderWidth = 11;
    picture(handset, Slot{}.inset(12), phoneWallpaper(), 40);

    Slot rest = Slot{}.inset(28, 20);
    addStatusBar(handset, rest.cutTop(28, 12).inset(14, 0));
    plate(handset, rest.cutBottom(5, 16).at(kCentre, {120, 5}), kInk.withAlpha(0.5f));
    return {root, box(handset, rest, "display")};
}

Window phonePage(Object& display, std::string name, WindowHead head, std::vector<Choice> choices) {
    Object& page = box(display, {}, std::move(name));
    Slot rest;
    Slot top = rest.cutTop(54, 12);
    badge(page, top.cutLeft(54), std::move(head.icon), head.tint);
    caption(page, top, std::move(head.title), kHeading.sized(27).left());
    plate(page, rest.cutTop(1.5f), kWhite.withAlpha(0.12f), 0);

    const int count = static_cast<int>(choices.size());
    // Two choices stand side by side; any other number is stacked, one to a row.
    const int columns = count == 2 ? 2 : 1;
    const int rows = count / columns;
    // The height counts one gap fewer than rows: three buttons need three heights and two gaps.
    // cell() uses the same kGap by default, so each button comes out exactly kButtonHeight tall.
    const Slot foot = rows ? rest.cutBottom(rows * (kButtonHeight + kGap) - kGap) : Slot{};
    Object& body = box(page, rest, "body");
    for (int i = 0; i < count; ++i)
        button(page, foot.cell(i, columns, rows), std::move(choices[i]));
    return {page, body};
}

// The page lives inside the phone's display, so the phone's root is returned and hiding it hides
// both.
Object& phoneMessage(Object& parent, std::string name, Sender sender, Words message,
                     std::vector<Choice> choices) {
    const Window handset = phone(parent, std::move(name));
    const Window page = phonePage(handset.body, "message",
                                  {std::move(sender.name), std::move(sender.icon), sender.color},
                                  std::move(choices));
    caption(page.body, Slot{}.inset(16, 14), std::move(message), kBody.sized(25).left().top())
        .bubble = rgb(0x323f58);
    return handset.root;
}

// The canvas is made inactive, and the caller has to activate it to show it.
Object& loadingPanel(std::string name) {
    Object& root = canvas(std::move(name), kLoadingLayer);
    root.setActive(false);
    Image& backdrop = picture(root, {}, loadingPicture());
    backdrop.spriteAspect = kLandscapeAspect;
    backdrop.blocksTouches = true;
    caption(root, at(kCentre, {860, 80}, {0, 200}), {"LOADING…", "ЗАГРУЗКА…"},
            kTitle.sized(64).shadowed());

    Image& card = plate(root, at(kBottom, {900, 116}, {0, 36}), kPanel, 20);
    card.edge = kWhite.withAlpha(0.1f);
    Slot inside = Slot{}.inset(28, 16);
    // The card leaves 116 - 32 = 84 units of height, so the badge is centred as a 68 square within
    // its taller strip.
    badge(card.object(), inside.cutLeft(68, 24).at(kCentre, {68, 68}), "lightbulb");
    label(card.object(), inside, {}, kBody.left()).object().add<SOVET>();
    return root;
}

}  // namespace tamrin::kit
