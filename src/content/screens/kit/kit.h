#pragma once

// The one look of every screen. Each builder adds a child to `parent`, placed by a Slot; later
// children lie on top. Icons are Material icons by name: "settings", "directions_car".

#include "content/screens/kit/slot.h"
#include "data/words.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

namespace tamrin::kit {

inline constexpr Color kAccent = rgb(0xffb21f);
inline constexpr Color kOnAccent = rgb(0x1c1405);
inline constexpr Color kInk = rgb(0xf4f6fa);
inline constexpr Color kDimInk = rgb(0xa4aec0);
inline constexpr Color kPanel = rgb(0x141a26, 0.93f);
inline constexpr Color kGlass = rgb(0x0d121c, 0.55f);  ///< behind what lies over the 3D view
inline constexpr Color kWell = rgb(0xffffff, 0.06f);   ///< a group inside a panel
inline constexpr Color kGood = rgb(0x4cd07d);
inline constexpr Color kBad = rgb(0xf0524f);
inline constexpr Color kMedals[] = {rgb(0xffc933), rgb(0xd3dae4), rgb(0xdb8b4f)};

inline constexpr float kRadius = 14;
inline constexpr float kButtonHeight = 66;

/// Draw orders of canvases.
enum Layer : int { kHudLayer = 0, kPanelLayer = 10, kLoadingLayer = 50, kServiceLayer = 100 };

/// Text is centred unless a style says otherwise: `kBody.left().top().in(kDimInk)`. It wraps, and
/// shrinks to 60% of its size to fit.
struct TextStyle {
    Typeface typeface = Typeface::Regular;
    float size = 26;
    Color color = kInk;
    bool shadow = false;
    Text::Align horizontal = Text::Align::Middle;
    Text::Align vertical = Text::Align::Middle;

    TextStyle sized(float to) const;
    TextStyle in(Color to) const;
    TextStyle left() const;
    TextStyle right() const;
    TextStyle top() const;
    TextStyle shadowed() const;
};

inline constexpr TextStyle kTitle{Typeface::BlackItalic, 44};
inline constexpr TextStyle kHeading{Typeface::Bold, 30};
inline constexpr TextStyle kLabel{Typeface::Medium, 25};
inline constexpr TextStyle kBody{Typeface::Regular, 26};
inline constexpr TextStyle kNote{Typeface::Regular, 21, kDimInk};
inline constexpr TextStyle kHudText{Typeface::Bold, 28, kWhite, true};
inline constexpr TextStyle kFigure{Typeface::BlackItalic, 56, kWhite, true};  ///< speeds, scores

/// What a button does, and the name that it goes by.
struct Action {
    std::string name;
    std::function<void()> run;
};

/// A component's handler as an Action of the same name: `ACTION(game, CLOSE_SMS)`.
#define ACTION(component, handler)                                                          \
    (::tamrin::kit::Action{                                                                 \
        #handler,                                                                           \
        [target = ::tamrin::Ref<std::remove_reference_t<decltype(component)>>(component)] { \
            if (target) target->handler();                                                  \
        }})

enum class Tone {
    Plain,
    Main,    ///< in the accent colour; the Enter key presses it
    Danger,  ///< for what cannot be undone
    Glass,   ///< over the 3D view
};

/// A button's behaviour and face: `{ACTION(game, QUIT_), {"Menu", "Меню"}, Tone::Plain, "home"}`.
struct Choice {
    Action action;
    Words words;
    Tone tone = Tone::Plain;
    std::string icon{};
};

// Shapes.

/// A new root object with a Canvas.
Object& canvas(std::string name, int layer);
/// An empty rectangle, to group, show and hide things by.
Object& box(Object& parent, Slot slot = {}, std::string name = "box");
Object& hiddenBox(Object& parent, Slot slot = {}, std::string name = "box");
/// A flat rounded rectangle; a radius of half its size or more makes a disc or a pill.
Image& plate(Object& parent, Slot slot, Color color = kGlass, float radius = kRadius);
/// The dark translucent panel, with its edge and shadow. It blocks touches.
Image& panel(Object& parent, Slot slot);
Image& picture(Object& parent, Slot slot, TexturePtr sprite, float radius = 0);
/// A track and its filling, which is returned: set its `fill` and `color`. The track is the
/// filling's parent.
Image& bar(Object& parent, Slot slot, Color color = kAccent);

// Words.

/// A fixed text in the player's language.
Text& caption(Object& parent, Slot slot, Words words, const TextStyle& style = kBody);
/// A text that a rule writes, or that reads the same in both languages.
Text& label(Object& parent, Slot slot, std::string text = {}, const TextStyle& style = kBody);
/// As large as the slot.
Text& icon(Object& parent, Slot slot, std::string name, Color color = kInk);
/// An icon on a disc; the slot should be square.
Image& badge(Object& parent, Slot slot, std::string iconName, Color color = kAccent);
/// An icon, a caption and at the right a value, which is returned.
Text& statRow(Object& parent, Slot slot, std::string iconName, Words words, Color tint = kAccent);

// Controls. The control's object also has the Image of its face.

Button& button(Object& parent, Slot slot, Choice choice);
/// Round if the slot is square.
Button& iconButton(Object& parent, Slot slot, Action action, std::string iconName,
                   Tone tone = Tone::Glass);
/// A face with nothing on it yet.
Button& blankButton(Object& parent, Slot slot, Action action, Tone tone = Tone::Plain);
/// One value of a setting: it looks chosen while it is not interactable.
Button& optionButton(Object& parent, Slot slot, Action action, Words words,
                     std::string iconName = {});
/// A control that is held, not tapped: add a component that takes the pointer events.
Control& pad(Object& parent, Slot slot, std::string name, std::string iconName,
             Key key = Key::None);
/// Equal buttons side by side.
void buttonRow(Object& parent, Slot slot, std::vector<Choice> choices);
Slider& slider(Object& parent, Slot slot, Action onChange);
Dropdown& dropdown(Object& parent, Slot slot, Action onChange, std::vector<std::string> options);

// Screens. Each fills its parent, blocks the touches below it, and starts hidden.

struct Window {
    Object& root;  ///< what a rule shows and hides
    Object& body;  ///< the free space inside
};

struct WindowHead {
    Words title;
    std::string icon;
    Color tint = kAccent;
};

/// A centred panel, at most 1090 by 690, with its choices in a row at the foot. The body is 56
/// narrower than `size`, and 128 lower, or 212 with choices.
Window window(Object& parent, std::string name, WindowHead head, Vec2 size,
              std::vector<Choice> choices = {});
/// A window with a few sentences.
Object& dialog(Object& parent, std::string name, WindowHead head, Words message,
               std::vector<Choice> choices);

/// A phone in the middle of the screen. The body, about 380 by 580, is its display.
Window phone(Object& parent, std::string name);
/// A shown page on a phone's display: a title bar, and choices at the foot, side by side if there
/// are two and otherwise stacked.
Window phonePage(Object& display, std::string name, WindowHead head,
                 std::vector<Choice> choices = {});

struct Sender {
    Words name;
    std::string icon = "person";
    Color color = kAccent;
};

/// A phone that shows a message of up to some 450 letters.
Object& phoneMessage(Object& parent, std::string name, Sender sender, Words message,
                     std::vector<Choice> choices);

/// The loading screen with its tip, on a canvas of its own.
Object& loadingPanel(std::string name);

}  // namespace tamrin::kit
