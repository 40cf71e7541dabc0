/*
 * Builds every control as a plate with a behaviour component on the same object, coloured from one
 * table of faces by tone. The button variants all pass through blankButton(), which names the
 * object and sets the handler, and then add their own words or icon. Option buttons also carry a
 * component that repaints them when their interactable flag changes.
 */
#include "content/screens/kit/kit.h"

namespace tamrin::kit {
namespace {

constexpr float kRound = 1e4f;

struct Face {
    Color color;
    Color endTint;
    Color edge;
    Color ink;
};

// Indexed by the Tone's number, so the rows must keep the order of that enum, and a new tone needs
// its row at the same place.
constexpr Face kFaces[] = {
    /* Plain  */ {rgb(0x36425a), kWhite.shaded(0.8f), rgb(0xffffff, 0.12f), kInk},
    /* Main   */ {rgb(0xffc238), {1, 0.8f, 0.35f, 1}, rgb(0xffffff, 0.3f), kOnAccent},
    /* Danger */ {rgb(0xe5504d), kWhite.shaded(0.78f), rgb(0xffffff, 0.2f), kWhite},
    /* Glass  */ {kGlass, kWhite, rgb(0xffffff, 0.28f), kWhite},
};

const Face& faceOf(Tone tone) { return kFaces[static_cast<int>(tone)]; }

void wear(Image& image, const Face& face) {
    image.color = face.color;
    image.endTint = face.endTint;
    image.edge = face.edge;
}

template <class Kind>
Kind& control(Object& parent, Slot slot, std::string name, Tone tone) {
    Image& face = plate(parent, slot);
    face.object().name = std::move(name);
    wear(face, faceOf(tone));
    Kind& made = face.object().template add<Kind>();
    // Every Main control answers to the Confirm key, so a screen should show just one at a time.
    if (tone == Tone::Main) made.key = Key::Confirm;
    return made;
}

void addRoundIcon(Object& face, std::string iconName, Tone tone) {
    face.get<Image>()->cornerRadius = kRound;
    // An empty name leaves the face bare. Otherwise the icon takes the middle 60% each way, from
    // 0.2 to 0.8, clear of the round edge.
    if (!iconName.empty())
        icon(face, Slot{}.share(Vec2{0.2f}, Vec2{0.8f}), std::move(iconName), faceOf(tone).ink);
}

/// Puts on the accent colour while its button holds the current value.
class ChosenLook : public Component {
public:
    void onEnable() override {
        button_ = object().get<Button>();
        dress();
    }
    void onDraw() override {
        // chosen_ was stored as the opposite of interactable, so finding the two equal means that
        // the flag has flipped since the last dress(). The repaint is thus done once per change,
        // not on each draw.
        if (chosen_ == button_->interactable) dress();
    }

private:
    void dress() {
        chosen_ = !button_->interactable;
        const Face& face = faceOf(chosen_ ? Tone::Main : Tone::Plain);
        wear(*object().get<Image>(), face);
        // Icons are Text too, so icon and caption change ink together. Text added later keeps its
        // own colour until the next change.
        for (Text* text : object().allBelow<Text>()) text->color = face.ink;
    }

    Button* button_ = nullptr;
    bool chosen_ = false;
};

}  // namespace

Button& blankButton(Object& parent, Slot slot, Action action, Tone tone) {
    auto& made = control<Button>(parent, slot, std::move(action.name), tone);
    made.onClick = std::move(action.run);
    return made;
}

Button& button(Object& parent, Slot slot, Choice choice) {
    // Moves out only the action; the tone, words and icon of the choice are still whole for the
    // caption below.
    Button& made = blankButton(parent, slot, std::move(choice.action), choice.tone);
    caption(made.object(), Slot{}.inset(10, 4), std::move(choice.words),
            {Typeface::Bold, 25, faceOf(choice.tone).ink})
        .leadingIcon = std::move(choice.icon);
    return made;
}

Button& iconButton(Object& parent, Slot slot, Action action, std::string iconName, Tone tone) {
    Button& made = blankButton(parent, slot, std::move(action), tone);
    addRoundIcon(made.object(), std::move(iconName), tone);
    return made;
}

Button& optionButton(Object& parent, Slot slot, Action action, Words words, std::string iconName) {
    Button& made = blankButton(parent, slot, std::move(action));
    // Not being interactable marks the current value here, so the usual dimming would make the
    // chosen option look unavailable.
    made.dimsWhenOff = false;
    made.object().get<Image>()->cornerRadius = 11;
    // With an icon the height is split at 0.38: the caption takes the part below that and the icon
    // runs from 0.38 to 0.92. Without one the caption keeps the whole inset area.
    Slot rest = Slot{}.inset(6, 4);
    if (!iconName.empty()) {
        icon(made.object(), rest.share({0, 0.38f}, {1, 0.92f}), std::move(iconName));
        rest = rest.share({0, 0}, {1, 0.38f});
    }
    caption(made.object(), rest, std::move(words), {Typeface::Bold, 22});
    made.object().add<ChosenLook>();
    return made;
}

Control& pad(Object& parent, Slot slot, std::string name, std::string iconName, Key key) {
    auto& made = control<Control>(parent, slot, std::move(name), Tone::Glass);
    // Set after control(), which assigns a key for the Main tone only; a Glass pad therefore has
    // just the key passed in.
    made.key = key;
    addRoundIcon(made.object(), std::move(iconName), Tone::Glass);
    return made;
}

void buttonRow(Object& parent, Slot slot, std::vector<Choice> choices) {
    const int count = static_cast<int>(choices.size());
    // The list was taken by value, so its choices can be moved from one by one. An empty list adds
    // nothing.
    for (int i = 0; i < count; ++i) button(parent, slot.column(i, count), std::move(choices[i]));
}

Slider& slider(Object& parent, Slot slot, Action onChange) {
    // Sits on a bare box, unlike the other controls here, so it has no Image of its own to
    // recolour.
    auto& made = box(parent, slot, std::move(onChange.name)).add<Slider>();
    made.color = kAccent;
    made.onChange = std::move(onChange.run);
    return made;
}

Dropdown& dropdown(Object& parent, Slot slot, Action onChange, std::vector<std::string> options) {
    auto& made = control<Dropdown>(parent, slot, std::move(onChange.name), Tone::Plain);
    made.options = std::move(options);
    made.onChange = std::move(onChange.run);
    made.listColor = rgb(0x263044);
    made.chosenColor = kAccent;
    return made;
}

}  // namespace tamrin::kit
