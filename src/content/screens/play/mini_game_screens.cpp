// The offers, displays and results of the ice drift and the winter rally.

#include "content/screens/play/pieces.h"
#include "content/screens/play/play_screens.h"
#include "content/sound/sounds.h"
#include "platform/render/mesh_renderer.h"
#include "play/drift_game.h"
#include "play/game_manager.h"
#include "play/mini_game_zone.h"
#include "play/rally_game.h"

namespace tamrin {
namespace {

using namespace kit;

constexpr Color kIce = rgb(0x6fd3ff);
const Vec2 kOfferSize{860, 450};
const Vec2 kResultSize{720, 380};
const Words kBest{"Your best", "Ваш рекорд"};

// Both mini games build their offers here, so they share the wording and order of the buttons and
// differ in the actions alone.
std::vector<Choice> offerChoices(Action close, Action records, Action start) {
    return {{std::move(close), {"Not now", "Не сейчас"}},
            {std::move(records), {"Records", "Рекорды"}, Tone::Plain, "leaderboard"},
            {std::move(start), {"Start", "Старт"}, Tone::Main}};
}

std::vector<Choice> resultChoices(Action records, Action close) {
    return {{std::move(records), {"Records", "Рекорды"}, Tone::Plain, "leaderboard"},
            {std::move(close), {"Close", "Закрыть"}, Tone::Main}};
}

/// Fills an offer, and returns the text of the record.
Text& fillOffer(const Window& offer, Words rules) {
    // The record row must be cut from the bottom before the caption is placed, since the cut is
    // what shrinks `rest` to the space above it.
    Slot rest;
    Text& best = statRow(offer.body, rest.cutBottom(64), "emoji_events", kBest);
    caption(offer.body, rest, std::move(rules));
    return best;
}

// Builds one countdown and hands it to the listed games. They share the marks, the disc, the flash
// and the sounds, so two countdowns running at once would write over each other.
void addCountdown(GAME_MANAGER& game, Object& panels, std::initializer_list<MiniGame*> games) {
    Object& counter = hiddenBox(panels, at(kTop, {170, 170}, {0, 90}), "COUNTER");
    game.COUNTER = counter;
    // The marks stay shown, so each one repaints the same disc as it appears.
    Image& disc = plate(counter, {}, kClear, 85);
    Text& digit = label(counter, Slot{}.inset(16), {}, kTitle.sized(110).in(kOnAccent));
    // Gives an object a repaint that runs whenever it appears. The callback outlives this
    // function: it refers to the disc and digit in the scene, and it keeps `text` as a bare
    // pointer, so pass string literals.
    const auto onShowing = [&](Object& object, const char* text, Color color) -> Object& {
        object.add<WhenShown>([&disc, &digit, text, color] {
            disc.color = color;
            digit.text = text;
        });
        return object;
    };
    // Showing the counter wipes the disc and the digit. Without this, a second countdown would
    // open on the green 1 left by the one before.
    onShowing(counter, "", kClear);
    const auto mark = [&](const char* text, Color color) -> Object& {
        return onShowing(hiddenBox(counter, {}, "mark"), text, color);
    };
    // The marks are empty boxes. What the player sees when one is shown is the shared disc and
    // digit changing, as from a red 3 to a 2 in the accent colour.
    Object* const marks[] = {&mark("3", kBad), &mark("2", kAccent), &mark("1", kGood)};
    Object& flash = addFlash("DRIFT_SCREEN_FX").object();
    flash.add<DR_FX>();
    hide(flash);
    // Each game gets pointers to the same objects, so a change to the countdown's look is made
    // once, here.
    for (MiniGame* miniGame : games) {
        miniGame->manager = game;
        miniGame->COUNTER_1 = marks[0];
        miniGame->COUNTER_2 = marks[1];
        miniGame->COUNTER_3 = marks[2];
        miniGame->DRIFT_SCREEN_FX = flash;
        miniGame->COUNTER_SND = clip(Sound::countdownBeep);
        miniGame->COUNTER_SND2 = clip(Sound::countdownGo);
    }
}

void addDriftScreens(DriftGame& drift, Object& hud, Object& panel) {
    const WindowHead head{{"Ice drift", "Ледовый дрифт"}, "ac_unit", kIce};
    const Window offer =
        window(panel, "offer", head, kOfferSize,
               offerChoices(ACTION(drift, CLOSE_DRIFT), ACTION(drift, SHOW_DRIFT_RECORDS),
                            ACTION(drift, START_DRIFT)));
    drift.DRIFT_MAIN_UI = offer.root;
    // The 199 seconds and the 1000 points are typed into the text and not read from DriftGame. A
    // change to those rules has to be repeated here, in both languages.
    drift.DRIFT_UI_BEST_SCORE = fillOffer(
        offer, {"Slide on the lake for 199 seconds. Each gate adds 1000 points. Drive straight for "
                "a moment to bank a combo: a crash burns it, and so does the end of the run.",
                "Скользите по озеру 199 секунд. Каждые ворота дают 1000 очков. Чтобы засчитать "
                "серию, ненадолго выровняйте машину: удар или конец заезда её сожгут."});

    const Window result =
        window(panel, "result", head, kResultSize,
               resultChoices(ACTION(drift, SHOW_DRIFT_RECORDS), ACTION(drift, CLOSE_DRIFT)));
    drift.DRIFT_FINISH_UI = result.root;
    drift.DRIFT_UI_CURRENT_SCORE =
        statRow(result.body, Slot{}.row(0, 2), "stars", {"This run", "Этот заезд"}, kIce);
    // The record has two texts, this one and the one in the offer, so a new best must be written
    // to both.
    drift.DRIFT_UI_BEST_SCORE2 = statRow(result.body, Slot{}.row(1, 2), "emoji_events", kBest);

    // The score, clock and combo are children of this box and switch with it. The two prompts
    // below hang from the HUD itself, so they have to be hidden on their own when a run ends.
    Object& display = hiddenBox(hud, {}, "DRIFT_UI_GAME");
    drift.DRIFT_UI_GAME = display;
    const Readout total = readout(display, TopPlace::Left, "stars");
    drift.DRIFT_MAIN_SCORE = total.value;
    // The rule is given the disc behind the icon, so that it can flash it: here for points added,
    // and on the combo line for a burnt combo.
    drift.DRIFT_UI_SCORE_ADD = total.icon;
    drift.DRIFT_TIME_TXT = readout(display, TopPlace::Right, "timer").value;
    const Readout combo = comboLine(display);
    drift.DRIFT_UI_SCORE_BURN = combo.icon;
    drift.DRIFT_CURRENT_SCORE = combo.value;
    drift.DRIFT_UI_RETURN =
        prompt(hud, "undo", {"Get back on the ice", "Вернитесь на лёд"}, kBad, 1);
    drift.DRIFT_UI_LOWSPEED = prompt(hud, "speed", {"Speed up", "Прибавьте скорость"}, kAccent);
    drift.DRIFT_ADD_SND = clip(Sound::driftBank);
}

void addRallyScreens(RallyGame& rally, Object& hud, Object& panel) {
    const WindowHead head{{"Winter rally", "Зимнее ралли"}, "sports_score", kIce};
    const Window offer =
        window(panel, "offer", head, kOfferSize,
               offerChoices(ACTION(rally, CLOSE_RALLY), ACTION(rally, SHOW_RALLY_RECORDS),
                            ACTION(rally, START_RALLY)));
    rally.RALLY_MAIN_UI = offer.root;
    // The laps, checkpoints and seconds are spelled out in words. If RallyGame::kLaps changes, the
    // lap display follows it but this text does not.
    rally.RALLY_UI_BEST_SCORE = fillOffer(
        offer, {"Five laps against the clock, with four checkpoints in each. Leave the track for "
                "eight seconds and the run is over.",
                "Пять кругов на время, на каждом — четыре контрольные точки. Восемь секунд вне "
                "трассы, и заезд окончен."});

    // Kept as a named value and passed without a move, because the result window and the dialog
    // for leaving the track both use it.
    const auto choices =
        resultChoices(ACTION(rally, SHOW_RALLY_RECORDS), ACTION(rally, CLOSE_RALLY));
    const Window result = window(panel, "result", head, kResultSize, choices);
    rally.RALLY_FINISH_UI = result.root;
    rally.RALLY_UI_CURRENT_SCORE =
        statRow(result.body, Slot{}.row(0, 2), "timer", {"This run", "Этот заезд"}, kIce);
    rally.RALLY_UI_BEST_SCORE2 = statRow(result.body, Slot{}.row(1, 2), "emoji_events", kBest);
    // A second ending, for a run without a time. It is a plain dialog, so unlike the result window
    // it has no texts that need filling.
    rally.RALLY_FINISH2_UI =
        dialog(panel, "off the track", {{"Off the track", "Сход с трассы"}, "close", kBad},
               {"You were off the track for too long, so this run has no time.",
                "Вы слишком долго были вне трассы, и время не засчитано."},
               choices);

    Object& display = hiddenBox(hud, {}, "RALLY_UI_GAME");
    rally.RALLY_UI_GAME = display;
    rally.RALLY_TIME_TXT = readout(display, TopPlace::Left, "timer").value;
    const Readout lap = readout(display, TopPlace::Right, "loop");
    rally.RALLY_LAP_TXT = lap.value;
    // Moves the lap number 16 to the left to make room for the total beside it, so that the two
    // read as one figure, such as "2 / 5" when kLaps is 5.
    lap.value.object().get<Rect>()->offset.x -= 16;
    label(lap.root, at(kMidRight, {44, 40}, {36, -2}), "/ " + std::to_string(RallyGame::kLaps),
          kHudText.sized(22));
    rally.RALLY_EXIT_UI =
        prompt(hud, "undo", {"Get back on the track", "Вернитесь на трассу"}, kBad);
}

}  // namespace

// The order matters. The two games must exist before the countdown and the screens can be wired to
// them, and DRIFT_UI and RALLY_UI must be set before they are dereferenced as parents. The
// countdown hangs from `panels` and not from either game's box, so it can be shown while both
// offers are hidden.
void addMiniGames(GAME_MANAGER& game, Object& hud, Object& panels) {
    auto& drift = game.object().add<DriftGame>();
    auto& rally = game.object().add<RallyGame>();
    game.driftGame = drift;
    game.rallyGame = rally;
    game.DRIFT_UI = hiddenBox(panels, {}, "DRIFT_UI");
    game.RALLY_UI = hiddenBox(panels, {}, "RALLY_UI");
    addCountdown(game, panels, {&drift, &rally});
    addDriftScreens(drift, hud, *game.DRIFT_UI);
    addRallyScreens(rally, hud, *game.RALLY_UI);
}

}  // namespace tamrin
