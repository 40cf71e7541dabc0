/*
 * Builds the garage: a window of three tiles, two colour pickers made by one function from
 * different data, and the livery screen. Window roots go into fields of menu, and buttons reach
 * its handlers by name. Marks of what is chosen are not set on a press: each has a small test that
 * reads the saved or shared state, so it follows a change made from anywhere.
 */
#include "content/art/menu/emblems.h"
#include "content/screens/menu/menu_screens.h"
#include "content/sound/sounds.h"
#include "data/garage.h"
#include "menu/styles_select.h"

namespace tamrin {
namespace {

using namespace kit;

void addChoiceWindow(Object& canvas, MENU_MANAGER& menu) {
    const Window made = page(canvas, {{"Garage", "Гараж"}, "garage"}, {780, 340},
                             handlerOf(menu, "_CLOSE_COLOR_MENU"));
    menu.COLOR_MENU_CHOOSE = made.root;
    tileButton(made.body, Slot{}.column(0, 3), handlerOf(menu, "_OPEN_STANDART_COLORS"),
               "format_paint", {"Paint", "Покраска"});
    tileButton(made.body, Slot{}.column(1, 3), handlerOf(menu, "_OPEN_RIMS_COLORS"), "album",
               {"Rims", "Диски"});
    tileButton(made.body, Slot{}.column(2, 3), handlerOf(menu, "_OPEN_STYLES"), "style",
               {"Liveries", "Стили"});
}

// Describes one picker and is read only while addPicker runs. What has to last longer, the
// isChosen test, is copied into the rings.
struct Picker {
    WindowHead head;
    // Names the handler of the Done button and, with " window" added, the window itself.
    const char* back;
    // A view and not a copy, so the array behind it has to live until the picker is built.
    std::span<const Swatch> swatches;
    TexturePtr shape;  ///< grey; the swatch's colour tints it
    // Takes a swatch's position in the span, so the order of the swatches has to agree with the
    // numbers the test compares.
    std::function<bool(int)> isChosen;
};

/// Stands at the side, to leave the car in view.
Object& addPicker(Object& canvas, MENU_MANAGER& menu, const Picker& picker) {
    Object& root = hiddenBox(canvas, {}, std::string{picker.back} + " window");
    Object& frame = panel(root, at(kMidLeft, {360, 610}, {24, 0})).object();
    Slot rest = Slot{}.inset(24);
    Slot top = rest.cutTop(50, 20);
    badge(frame, top.cutLeft(50, 16), picker.head.icon);
    caption(frame, top, picker.head.title, kTitle.sized(36).left());
    button(frame, rest.cutBottom(kButtonHeight, 20),
           {handlerOf(menu, picker.back), {"Done", "Готово"}, Tone::Main, "check"});

    for (int i = 0; const Swatch& swatch : picker.swatches) {
        // The grid has room for 3 by 4 = 12 swatches; index 12 would fall below it. The frame is
        // 360 - 48 = 312 wide inside, so a cell is (312 - 28) / 3, about 94 units, and the 90 unit
        // face fits.
        Object& face = iconButton(frame, rest.cell(i, 3, 4).at(kCentre, {90, 90}),
                                  handlerOf(menu, swatch.handler), {}, Tone::Plain)
                           .object();
        picture(face, Slot{}.inset(8), picker.shape).color = swatch.color;
        // The sheen is a second picture over the first and is left untinted, so it looks the same
        // on every colour.
        picture(face, Slot{}.inset(8), swatchSheen());
        // A radius of 45 on a face of 90 makes the ring a circle.
        Image& ring = plate(face, {}, kAccent, 45);
        ring.borderWidth = 5;
        // Both captures are copies: i changes on the next turn of the loop, and the picker is gone
        // once the window is built.
        showWhile(ring.object(), [isChosen = picker.isChosen, i] { return isChosen(i); });
        ++i;
    }
    return root;
}

// The STYLES_SELECT component on the root runs this screen. It is handed the liveries, the preview
// car, the sounds and the texts to work on, and the buttons act on the component and not on menu,
// except for the way back.
void addLiveryWindow(Object& canvas, MENU_MANAGER& menu, MeshRenderer& preview) {
    Object& root = hiddenBox(canvas, {}, "STYLE_MENU");
    menu.STYLE_MENU = root;
    auto& styles = root.add<STYLES_SELECT>();
    styles.liveries = menu.liveries;
    styles.CAR_OBJ = preview;
    styles.SELECT = clip(Sound::accept);
    styles.CLICK = menu.CLICK;
    styles.NOT_AVIABLE = clip(Sound::refusal);

    styles.NAME = label(root, at(kTop, {700, 56}, {0, 26}), {}, kTitle.shadowed());
    styles.NAME2 = label(root, at(kTop, {300, 32}, {0, 84}), {}, kLabel.in(kAccent));
    button(root, at(kTopLeft, {160, 60}, {24, 24}),
           {handlerOf(menu, "_CLOSE_STLES"), kBackWords, Tone::Glass, "arrow_back"});
    iconButton(root, at(kMidLeft, {96, 96}, {24, 0}), ACTION(styles, PREV), "chevron_left").key =
        Key::Left;
    iconButton(root, at(kMidRight, {96, 96}, {24, 0}), ACTION(styles, NEXT), "chevron_right").key =
        Key::Right;

    const Slot foot = at(kBottom, {720, 92}, {0, 24});
    button(root, foot.at(kCentre, {340, 72}),
           {ACTION(styles, ACCEPT_SKIN), {"Put it on", "Применить"}, Tone::Main, "format_paint"});
    // The anchor is central, so the margin moves the mark right: it spans 186 to 242 from the
    // middle, 16 clear of the button's edge at 170.
    Object& worn = box(root, foot.at(kCentre, {56, 56}, {214, 0}));
    badge(worn, {}, "check", kGood);
    // STYLES_ runs one ahead of ID: livery 0 is worn when it is 1, and a value of 0 matches no
    // livery.
    showWhile(worn, [&styles] { return shared.MENU_MANAGER.STYLES_ == styles.ID + 1; });

    // The lock panel takes the same slot as the accept button and is added after it, to lie over
    // it. Full alpha keeps the button from showing through.
    Image& lock = panel(root, foot);
    lock.color.a = 1;
    styles.CLOSED_WIN = lock.object();
    Slot rest = Slot{}.inset(18);
    badge(lock.object(), rest.cutLeft(56), "lock", kBad);
    styles.CLOSED_TEXT = label(lock.object(), rest, {}, kHeading.sized(27));
}

}  // namespace

void addGarageWindows(Object& canvas, MENU_MANAGER& menu, MeshRenderer& preview) {
    addChoiceWindow(canvas, menu);
    // A paint is marked only while STYLE is 0, so with a livery on the car no paint has a ring.
    // The saved colour goes through paintOf first, as it is not itself a position in kPaints.
    const auto isPaint = [](int paint) {
        return keys::STYLE.get() == 0 && paintOf(keys::COLOR.get()) == paint;
    };
    menu.STANDART_COLORS = addPicker(canvas, menu,
                                     {{{"Paint", "Покраска"}, "format_paint"},
                                      "_CLOSE_STANDART_COLORS",
                                      kPaints,
                                      paintSwatch(),
                                      isPaint});
    menu.RIMS_MENU = addPicker(
        canvas, menu,
        {{{"Rims", "Диски"}, "album"}, "_CLOSE_RIMS_COLORS", kRims, rimSwatch(), [](int rim) {
             // RIMS is compared directly, so the saved number is the position in kRims.
             return keys::RIMS.get() == rim;
         }});
    addLiveryWindow(canvas, menu, preview);
}

}  // namespace tamrin
