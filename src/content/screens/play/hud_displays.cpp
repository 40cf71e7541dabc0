// What the play scenes add to the driving HUD.

#include "content/screens/play/pieces.h"
#include "content/screens/play/play_screens.h"
#include "content/sound/sounds.h"
#include "menu/language.h"
#include "play/clocks.h"
#include "play/drift_scores.h"
#include "play/game_manager.h"
#include "play/gates.h"
#include "play/level_setup.h"
#include "play/shift_light.h"

namespace tamrin {
namespace {

using namespace kit;

// Buttons are 60 wide and 70 apart, which leaves gaps of 10: index 0 starts at x 16, index 1 at 86
// and index 2 at 156.
Slot cornerButton(int index) { return at(kTopLeft, {60, 60}, {16 + 70.f * index, 14}); }

}  // namespace

void addHudButtons(GAME_MANAGER& game, Object& hud) {
    game.blight2 = iconButton(hud, cornerButton(0), ACTION(game, PAUSE), "pause").object();
    // The next unused corner. Free ride gets no restart button, so there the adverts start at
    // index 1 (x 86); in the other scenes the restart button takes index 1 and pushes them to
    // index 2 (x 156).
    int next = 1;
    if (sceneIndex() != kFreeRideScene)
        iconButton(hud, cornerButton(next++), ACTION(game, RESTART_), "replay");
    // Both advert buttons hang from one box, so switching that object covers the pair. They share
    // one corner index: the second is moved 56 from the first, not given an index of its own.
    Object& adverts = box(hud, {}, "advert buttons");
    adverts.add<INTERNTER_CHECK>(false);
    iconButton(adverts, cornerButton(next).inset(6), ACTION(game, SHOW_ADMOB), "campaign");
    iconButton(adverts, cornerButton(next).inset(6).moved({56, 0}), ACTION(game, SHOW_VIDNET),
               "movie");
}

void addDamageBar(GAME_MANAGER& game, Object& hud) {
    Image& glass = plate(hud, at(kTopLeft, {190, 36}, {16, 154}), kGlass, 18);
    glass.edge = kWhite.withAlpha(0.2f);
    // The icon is cut from the left first, and the bar takes what remains. Swapping the two would
    // put the bar under the icon.
    Slot rest = Slot{}.inset(12, 7);
    icon(glass.object(), rest.cutLeft(22, 8), "build");
    game.CAR_LEVEL_IMG = bar(glass.object(), rest.inset(0, 4), kWhite);
    game.CAR_DANGER =
        icon(glass.object(), at(kMidRight, {32, 32}, {-38, 0}), "warning", kBad).object();
    hide(game.CAR_DANGER);
}

void addStartLights(GAME_MANAGER& game, Object& hud) {
    // The housing comes on with the first lamp.
    Image& housing = plate(hud, at(kTop, {300, 108}, {0, sceneIndex() == kDriftScene ? 148 : 84}),
                           rgb(0x0b0e14, 0.92f), 54);
    housing.edge = kWhite.withAlpha(0.25f);
    // Draws a lamp twice: a dark plate that belongs to the housing and stays, and above it a box
    // with the glow and the bright face. The box is what comes back, so hiding it leaves an unlit
    // lamp and not a hole. Indexes 0, 1 and 2 put the centres at x -94, 0 and 94.
    const auto lamp = [&housing](int index, Color color) -> Object& {
        const Slot slot = at(kCentre, {76, 76}, {(index - 1) * 94.f, 0});
        plate(housing.object(), slot, color.shaded(0.2f), 38);
        Object& lit = box(housing.object(), slot, "lamp");
        plate(lit, Slot{}.inset(-7), color.withAlpha(0.3f), 50);
        plate(lit, {}, color, 38).endTint = kWhite.shaded(0.8f);
        return lit;
    };
    // The lit box of the red lamp is dropped because START_1 is the housing itself. The other two
    // boxes are children of that housing, so they can be seen only while START_1 is shown.
    lamp(0, rgb(0xff3b30));
    game.START_1 = housing.object();
    game.START_2 = lamp(1, rgb(0xffc400));
    game.START_3 = lamp(2, rgb(0x2ee66b));
    hide(game.START_1);
    hide(game.START_2);
    hide(game.START_3);
}

void addLevelClock(GAME_MANAGER& game, Object& hud, Mode mode) {
    // These two modes place the clock at the left, which leaves the right for the readout of
    // addGateCounter. The others put it in the middle.
    const bool besideGates = mode == Mode::Racing || mode == Mode::Rally;
    const Readout clock = readout(hud, besideGates ? TopPlace::Left : TopPlace::Alone, "timer");
    // The choice of timer must agree with resultText, which reads TIMER3 for drag and TIMER for
    // the other timed modes.
    if (mode == Mode::Drag) clock.value.object().add<TIMER3>();
    else clock.value.object().add<TIMER>();
    // With gates the clock is shown from the start; in the other modes it stays hidden until
    // something activates TIME_. TIME_ is the root, so the glass, icon and figures switch
    // together.
    clock.root.setActive(besideGates);
    game.TIME_ = clock.root;
}

checkpoint_control& addGateCounter(Object& hud) {
    return readout(hud, TopPlace::Right, "flag").value.object().add<checkpoint_control>();
}

void addDriftDisplay(GAME_MANAGER& game, Object& hud, SpriteRenderer& flash) {
    const bool freeMode = shared.GAME_MANAGER.DRIFT_FREE == 1;
    const Readout total = readout(hud, freeMode ? TopPlace::Alone : TopPlace::Left, "stars");
    // A box round the clock gives TIMER_KILLER an object of its own, apart from clock.root, which
    // DRIFT_SCORES and DRIFT_FREE hold.
    Object& timed = box(hud, {}, "timed");
    const Readout clock = readout(timed, TopPlace::Right, "timer");
    clock.value.object().add<TIMER2>();

    const Readout combo = comboLine(hud);
    auto& scores = combo.value.object().add<DRIFT_SCORES>();
    scores.FX = flash;
    scores.LOW_SPEED = prompt(hud, "speed", {"Too slow to score", "Мало скорости"}, kAccent);
    scores.TIEMR = clock.root;
    scores.SND = clip(Sound::driftBank);
    scores.CRASH_IAMGE = combo.icon;
    scores.TOTAL_TEXT = total.value;
    scores.TOTAL_IMG = total.icon;
    // This text hangs from the pause menu's home page and not from the HUD, so addPhoneMenu must
    // have set phone_mainmenu before this line dereferences it.
    scores.TOTAL_TEXT2 = label(*game.phone_mainmenu, at(kTopRight, {210, 54}), {}, kNote.right());

    // These components sit outside the HUD, so they don't go inactive with it when a panel comes
    // up.
    Object& setUp = Object::create("drift set-up");
    setUp.add<DRIFT_MODE>();
    setUp.add<TIMER_KILLER>().OBJK = timed;
    auto& spare = setUp.add<DRIFT_FREE>();
    spare.OBJ = clock.root;
    // PHONE is set by addLevelIntro and PARKOVKA_WIN by addLevelResults, so those builders need to
    // run before this one.
    spare.OBJ2 = game.PHONE;
    spare.OBJ3 = game.PARKOVKA_WIN;
}

void addShiftLight(Object& hud, Image& shiftUpFace) {
    Object& flash = hiddenBox(hud, {}, "over-rev flash");
    plate(flash, {}, kBad.withAlpha(0.55f), 0).borderWidth = 10;
    // PEREGREV lives on a box that stays shown, while the flash and the prompt it controls start
    // hidden. On either of those it would be switched off along with them.
    auto& light = box(hud, {}, "shift light").add<PEREGREV>();
    light.SHIFTUP = shiftUpFace;
    light.OBJ = flash;
    light.OBJ2 =
        prompt(hud, "warning", {"Overheating! Shift up", "Перегрев! Передачу вверх"}, kBad);
}

}  // namespace tamrin
