// The driver's level on the HUD, and the panel that comes with a new one.

#include "content/screens/play/pieces.h"
#include "content/screens/play/play_screens.h"
#include "content/sound/sounds.h"
#include "platform/scene/scene.h"
#include "vehicle/driver_xp.h"

namespace tamrin {
namespace {

using namespace kit;

// What one upgrade needs on screen: the action that picks it, its button's icon and name, and the
// line that confirms the choice.
struct UpgradeLook {
    Action pick;
    const char* icon;
    Words name;
    Words chosen;
};

void addExperiencePanel(DRIVER_XP& xp, Object& hud) {
    const Slot knob = at(kTopLeft, {60, 60}, {16, 84});
    // The strip begins at the same corner as the round knob, which is added later and so covers
    // its left end.
    Image& strip = plate(hud, at(kTopLeft, {260, 60}, {16, 84}), kGlass, 30);
    Slot rest = Slot{}.inset(18, 9);
    // The piece cut off is dropped on purpose. With the inset of 18 it keeps the first 70 units
    // clear, enough for the knob's 60.
    rest.cutLeft(52, 0);
    xp.XP_LINE = bar(strip.object(), rest.cutBottom(12, 0).moved({0, 2}));
    xp.PLAYER_LEVEL_TEXT =
        label(strip.object(), rest.cutRight(36, 4), {}, kHudText.sized(23).right().in(kAccent));
    caption(strip.object(), rest, {"Driver level", "Уровень"}, kHudText.sized(19).left());
    xp.XP_PANEL = strip.object();
    // Both buttons stand in one place. The component holds the two objects, so that it can show
    // whichever fits the state of the strip.
    xp.BUTTON_SHOW = iconButton(hud, knob, ACTION(xp, SHOW_PANEL), "military_tech").object();
    xp.BUTTON_HIDE = iconButton(hud, knob, ACTION(xp, CLOSE_PANEL), "chevron_left").object();
}

void addUpgradePanel(DRIVER_XP& xp, Object& panels) {
    // The order must match xp.rows, because the same index picks the look here and the row there.
    const UpgradeLook looks[DRIVER_XP::kUpgradeCount] = {
        {ACTION(xp, UPGRADE_SPEED),
         "speed",
         {"Top speed", "Скорость"},
         {"Top speed raised by 5 km/h", "Предельная скорость выросла на 5 км/ч"}},
        {ACTION(xp, UPGRADE_STEER),
         "alt_route",
         {"Steering", "Управление"},
         {"Sharper steering at speed", "Руль стал острее на скорости"}},
        {ACTION(xp, UPGRADE_ENGINE),
         "bolt",
         {"Engine", "Двигатель"},
         {"The engine pulls harder", "Двигатель тянет сильнее"}},
        {ACTION(xp, UPGRADE_BRAKE),
         "album",
         {"Brakes", "Тормоза"},
         {"The brakes bite harder", "Тормоза стали цепче"}},
        {ACTION(xp, UPGRADE_CARCAS),
         "shield",
         {"Body", "Кузов"},
         {"The body takes less damage", "Кузов стал крепче"}},
    };
    const Window panel = window(panels, "UPGRADE_PANEL",
                                {{"Level up!", "Новый уровень!"}, "military_tech"}, {780, 640});
    Slot rest;
    caption(panel.body, rest.cutTop(32, 12),
            {"Pick one upgrade. It works in free ride.",
             "Выберите одно улучшение. Оно действует в свободной езде."},
            kBody.sized(24).left().in(kDimInk));
    // The foot is cut before the rows are laid out. The OK button takes its right end, and the
    // confirming lines of all the upgrades share the rest, so they should be shown one at a time.
    Slot foot = rest.cutBottom(kButtonHeight, 16);
    xp.UPGRADE_PANEL = panel.root;
    xp.UPGRADE_PANEL_OK = button(panel.body, foot.cutRight(200),
                                 {ACTION(xp, CLOSE_UPGARDE_PANEL), {"OK", "ОК"}, Tone::Main})
                              .object();

    for (int i = 0; i < DRIVER_XP::kUpgradeCount; ++i) {
        const UpgradeLook& look = looks[i];
        Slot line = rest.row(i, DRIVER_XP::kUpgradeCount, 8);
        DRIVER_XP::Row& row = xp.rows[i];
        row.button = button(panel.body, line.cutLeft(280, 20),
                            {look.pick, look.name, Tone::Plain, look.icon});
        // What is left of the line beside the button, made thinner by 22 above and below.
        const Slot track = line.inset(0, 22);
        row.line = bar(panel.body, track);
        // Nine notches divide the bar into ten equal parts. A share from 0.3 to 0.3 has no width,
        // and the inset of -1.5 widens it to 3. They have the panel's colour and come after the
        // bar, so they look like gaps in it.
        for (int notch = 1; notch < 10; ++notch)
            plate(panel.body, track.share({notch / 10.f, 0}, {notch / 10.f, 1}).inset(-1.5f, 2),
                  kPanel, 0);
        row.chosen = caption(panel.body, foot, look.chosen, kLabel.left().in(kGood)).object();
    }
}

}  // namespace

void addExperience(Object& hud, Object& panels) {
    // The component lives on an object of its own, apart from the HUD and the panels it is wired
    // to. It must come first, since the actions in both builders are bound to it.
    auto& xp = Object::create("driver").add<DRIVER_XP>();
    xp.UI = hud;
    xp.LEVEL_UP = clip(Sound::levelUp);
    xp.SND = clip(Sound::notice);
    xp.UPGR_WIN = prompt(hud, "upgrade", {"Car upgraded", "Машина улучшена"}, kGood,
                         sceneIndex() == kFreeRideScene ? 0 : 1);
    addExperiencePanel(xp, hud);
    addUpgradePanel(xp, panels);
}

}  // namespace tamrin
