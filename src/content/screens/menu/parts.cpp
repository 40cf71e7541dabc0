/*
 * Supplies the pieces that the menu's window builders share: wording for modes and maps, a window
 * with a back button, tiles, card pictures, the logo and the language button. Actions are looked
 * up in the controller by name through handlerOf and then handed to the buttons. Whatever depends
 * on a saved value goes through showWhile, which asks its condition again on each frame, so nobody
 * has to announce a change.
 */
#include "content/art/menu/emblems.h"
#include "content/screens/menu/menu_screens.h"

namespace tamrin {
namespace {

using namespace kit;

// Sets the active flag on every late frame, so a setActive from elsewhere on the same object does
// not last.
class ShownWhile : public Component {
public:
    explicit ShownWhile(std::function<bool()> condition) : condition_(std::move(condition)) {
        // The component sits on the object it hides. If it stopped along with that object, nothing
        // would ask the condition again and the object would stay hidden.
        runsWhileHidden = true;
    }

    void onLateFrame() override { object().setActive(condition_()); }

private:
    std::function<bool()> condition_;
};

}  // namespace

// The mode's number is the row's index, so the rows must keep the order of Mode, and a new mode
// needs its row in the matching place.
const ModeLook& lookOf(Mode mode) {
    static const ModeLook kLooks[] = {
        {{"Parking", "Парковка"},
         {"Thread the course without touching a thing, and stop in the marked bay.",
          "Пройдите площадку, ничего не задев, и встаньте на отмеченное место."},
         "local_parking"},
        {{"Championship", "Чемпионат"},
         {"Race through every gate to the finish. The faster the run, the better the medal.",
          "Пройдите все ворота до финиша. Чем быстрее заезд, тем выше медаль."},
         "sports_score"},
        {{"Drifting", "Дрифтинг"},
         {"Keep the car sideways and gather points before the time runs out.",
          "Держите машину в заносе и набирайте очки, пока не вышло время."},
         "gesture"},
        {{"Drag", "Драг"},
         {"One straight line. Change gear on the green light, and spare the engine.",
          "Одна прямая. Переключайтесь по зелёному сигналу и берегите мотор."},
         "bolt"},
        {{"Rally", "Ралли"},
         {"Dirt, crests and hairpins against the clock, come rain or shine.",
          "Грунт, трамплины и шпильки на время, в любую погоду."},
         "terrain"},
    };
    return kLooks[static_cast<int>(mode)];
}

// The number is used as an index without a check, so it must be 0, 1 or 2.
const Words& mapName(int map) {
    static const Words kNames[] = {{"Summer town", "Летний город"},
                                   {"Back country", "Глубинка"},
                                   {"Winter region", "Зимний регион"}};
    return kNames[map];
}

Action handlerOf(MENU_MANAGER& menu, const char* name) { return {name, menu.handler(name)}; }

Window page(Object& canvas, WindowHead head, Vec2 size, Action back) {
    // The name has to be read here, before the action is moved into the button below.
    const Window made = window(canvas, back.name + " window", std::move(head), size);
    // The button goes on the body's parent, which leaves the whole body free for the caller to
    // divide.
    button(*made.body.parent(), at(kTopRight, {160, 56}, {28, 19}),
           {std::move(back), kBackWords, Tone::Plain, "arrow_back"});
    return made;
}

Button& tileButton(Object& parent, Slot slot, Action action, const char* iconName, Words words) {
    Button& made = blankButton(parent, slot, std::move(action));
    made.object().get<Image>()->cornerRadius = 18;
    Slot rest = Slot{}.inset(10, 14);
    // Each cut shrinks the slot, so the caption must come first: the icon's 8% to 88% are then
    // shares of the height that remains.
    caption(made.object(), rest.cutBottom(52, 0), std::move(words), kHeading.sized(24));
    icon(made.object(), rest.share({0, 0.08f}, {1, 0.88f}), iconName, kAccent);
    return made;
}

void addCardPicture(Object& card, TexturePtr sprite, float aspect, float frame) {
    // The card needs an Image with its corner radius already set. A radius of 20 with a frame of 4
    // gives 16, which keeps the inner corners parallel to the outer ones.
    const float radius = card.get<Image>()->cornerRadius - frame;
    Image& image = picture(card, Slot{}.inset(frame), std::move(sprite), radius);
    image.spriteAspect = aspect;
    Image& foot = plate(card, Slot{}.inset(frame), kWhite, radius);
    foot.sprite = footShade();
}

// Both logos are built in the same place, and the conditions leave one of them visible.
void addLogo(Object& parent, Slot slot) {
    for (const LanguageCode language : {kEnglish, kRussian})
        showWhile(picture(parent, slot, logoPicture(language)).object(), [language] {
            // Comparing two tests for Russian, not the codes themselves, makes any other language
            // fall back to the English logo.
            return (shared.MENU_MANAGER.LANGUNAGE == kRussian) == (language == kRussian);
        });
}

void addLanguageButton(Object& parent, Slot slot, MENU_MANAGER& menu, Tone tone) {
    Object& face = blankButton(parent, slot, handlerOf(menu, "CHANGE_LANGUAGE"), tone).object();
    if (tone == Tone::Glass) face.get<Image>()->cornerRadius = 100;
    // Of the 140 units the flag takes 39 and the gap 11, which leaves 90 for the name.
    Slot rest = at(kCentre, {140, 40});
    Image& flag = picture(face, rest.cutLeft(39, 11).inset(0, 7), menu.ENG_LANG, 4);
    // Several windows have such a button, so each adds its flag and its still empty label to the
    // controller's list.
    menu.languageControls.push_back({flag, label(face, rest, {}, kLabel.sized(23).left())});
}

void showWhile(Object& object, std::function<bool()> condition) {
    object.add<ShownWhile>(std::move(condition));
}

}  // namespace tamrin
