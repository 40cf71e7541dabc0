// How a level or a ride ends.

#include <fmt/core.h>

#include "content/screens/play/pieces.h"
#include "content/screens/play/play_screens.h"
#include "play/game_manager.h"
#include "world/police/police_displays.h"

namespace tamrin {
namespace {

using namespace kit;

const Vec2 kResultSize{760, 480};

/// Tenths are rounded up, so that a time which missed a limit never reads as equal to it.
std::string resultText(Mode mode) {
    // The score is cut to a whole number, not rounded: 999.9 reads as 999.
    if (mode == Mode::Drift)
        return std::to_string(static_cast<int>(shared.DRIFT_SCORES.TOTAL_score));
    // Must name the same timer that addLevelClock put on the display for this mode.
    const float time = mode == Mode::Drag ? shared.TIMER3.sec : shared.TIMER.sec;
    // For example, 12.31 s becomes 123.1, is raised to 124 and reads as 12.4, so it can't be taken
    // for a limit of 12.3.
    return fmt::format("{:.1f} {}", std::ceil(time * 10) / 10, Words{"s", "с"}.current());
}

// Works out the reason from the shared state at the moment of the call, so it has to be asked when
// the run has ended and not when the panel is built.
Words failureReason(Mode mode) {
    const auto& game = shared.GAME_MANAGER;
    if (mode == Mode::Drift) return {"Not enough points", "Не хватило очков"};
    // A finish flag that has left kRunning decides the matter before the shift light is looked at.
    // With such a flag set, a drag run still in the red reads as too slow and not as overheated. A
    // collision is what remains when no other case fits.
    if (game.PARKOVKA_FINISH != kRunning || game.RACING_FINISH != kRunning ||
        game.RALLY_FINISH != kRunning)
        return {"Too slow for a medal", "Слишком медленно для медали"};
    if (mode == Mode::Drag && shared.PEREGREV.SHIFT == kShiftRed)
        return {"The engine overheated", "Двигатель перегрелся"};
    return {"You hit something", "Вы во что-то врезались"};
}

/// The right half of a result window. Returns the text of the player's own result.
Text& addStandings(Object& body, Mode mode) {
    // Starts at 0.44 of the width, while emblemSlot ends at 0.4, so a strip stays empty between
    // the medal and the figures.
    Slot rest = Slot{}.share({0.44f, 0}, {1, 1});
    const bool drift = mode == Mode::Drift;
    Text& result =
        statRow(body, rest.cutTop(68), drift ? "stars" : "timer",
                drift ? Words{"Your score", "Ваши очки"} : Words{"Your time", "Ваше время"});
    result.size = 34;
    addLimitRows(body, rest, mode);
    return result;
}

Slot emblemSlot() { return Slot{}.share({0, 0}, {0.4f, 1}); }

// Makes a hidden medal for place 1, 2 or 3; the place less one is the index into kMedals, so 0 is
// out of range. The medals all fill the same slot, so no more than one should be shown at a time.
Object& addMedal(Object& body, int place, Words words) {
    Object& medal = hiddenBox(body, emblemSlot(), "medal");
    const Color metal = kMedals[place - 1];
    const Slot disc = at(kTop, {176, 176}, {0, 16});
    plate(medal, disc.inset(-13), metal.withAlpha(0.16f), 200);
    badge(medal, disc, "emoji_events", metal);
    plate(medal, disc.inset(9), kOnAccent.withAlpha(0.35f), 200).borderWidth = 3;
    caption(medal, Slot{}.cutBottom(52), std::move(words), kTitle.sized(38).in(metal));
    return medal;
}

// Used by the failed level and by the failures of a ride, so a change to these buttons reaches
// both.
std::vector<Choice> failureChoices(GAME_MANAGER& game) {
    return {
        {ACTION(game, CLOSE_FALIED_PARKOVKA), {"Main menu", "Главное меню"}, Tone::Plain, "home"},
        {ACTION(game, RESTART_FALIED_PARKOVKA), {"Try again", "Ещё раз"}, Tone::Main, "replay"}};
}

void addWinPanel(GAME_MANAGER& game, Object& panels, Mode mode) {
    const Window win = window(
        panels, "PARKOVKA_WIN", {{"Level complete", "Уровень пройден"}, "flag", kGood}, kResultSize,
        {{ACTION(game, CLOSE_WIN_PARKOVKA), {"Continue", "Продолжить"}, Tone::Main}});
    game.PARKOVKA_WIN = win.root;
    game.PARKOVKA_1_ST = addMedal(win.body, 1, {"1st place", "1-е место"});
    game.PARKOVKA_2_ST = addMedal(win.body, 2, {"2nd place", "2-е место"});
    game.PARKOVKA_3_ST = addMedal(win.body, 3, {"3rd place", "3-е место"});
    // The standings are built once, while the callback is being made, and it keeps a reference to
    // their result text. The text itself is worked out each time the window appears, when the
    // final time or score is known.
    win.root.add<WhenShown>(
        [&result = addStandings(win.body, mode), mode] { result.text = resultText(mode); });

    // The menu comes two seconds later; the button dims meanwhile, to show that it was heard.
    Button& close = *win.root.allBelow<Button>(true).back();
    // The old handler is copied into `leave` before the new one replaces it, so the button still
    // does its own job. It is switched off first, so a second click during the wait can't start
    // the exit again.
    close.onClick = [&close, leave = close.onClick] {
        close.interactable = false;
        leave();
    };
}

void addFailurePanel(GAME_MANAGER& game, Object& panels, Mode mode) {
    const Window failure =
        window(panels, "PARKOVKA_FALIE", {{"Level failed", "Уровень не пройден"}, "close", kBad},
               kResultSize, failureChoices(game));
    game.PARKOVKA_FALIE = failure.root;
    // The reason is cut from the bottom of the emblem's half, and the face is then centred in the
    // space above it.
    Slot rest = emblemSlot();
    Text& reason = label(failure.body, rest.cutBottom(80), {}, kHeading.sized(28));
    icon(failure.body, rest.inset(10), "sentiment_dissatisfied", kBad);
    // Both texts are filled when the panel appears: neither the cause of the failure nor the
    // result exists while the scene is being built.
    failure.root.add<WhenShown>([&reason, &result = addStandings(failure.body, mode), mode] {
        reason.text = failureReason(mode).current();
        result.text = resultText(mode);
    });
}

}  // namespace

// Both panels must get the mode that is being played, since it selects the timer, the unit and the
// limits they show.
void addLevelResults(GAME_MANAGER& game, Object& panels, Mode mode) {
    addWinPanel(game, panels, mode);
    addFailurePanel(game, panels, mode);
}

void addRideFailures(GAME_MANAGER& game, Object& panels) {
    // Built as a window and not as a dialog like the two below, because it needs a row for the
    // fine. police_money is put on the text of that row.
    const Window busted = window(panels, "FALIED", {{"Busted", "Задержан"}, "local_police", kBad},
                                 {720, 400}, failureChoices(game));
    game.FALIED = busted.root;
    Slot rest;
    statRow(busted.body, rest.cutBottom(64), "receipt_long", {"Fine", "Штраф"}, kBad)
        .object()
        .add<police_money>();
    caption(busted.body, rest,
            {"The police have caught you. Next time, keep moving until they give up.",
             "Полиция вас поймала. В следующий раз не останавливайтесь, пока не отстанут."});
    game.FALIED2 = dialog(panels, "FALIED2", {{"Sunk", "Машина утонула"}, "waves", kBad},
                          {"The engine is full of water. Cross rivers at the fords.",
                           "Двигатель нахлебался воды. Переезжайте реки вброд."},
                          failureChoices(game));
    game.BANDIT_FALIED =
        dialog(panels, "BANDIT_FALIED", {{"The bandits won", "Бандиты взяли верх"}, "report", kBad},
               {"The bandits have got you, and the job is off. Keep your distance next time.",
                "Бандиты вас достали, дело сорвалось. Держитесь от них подальше."},
               failureChoices(game));
}

}  // namespace tamrin
