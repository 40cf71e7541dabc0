// What looks like a phone: the pause menu and the intros.

#include <fmt/core.h>

#include "content/screens/play/pieces.h"
#include "content/screens/play/play_screens.h"
#include "data/place_limits.h"
#include "play/game_manager.h"

namespace tamrin {
namespace {

using namespace kit;

// What the intro says about a mode: the name goes into the title, the icon to the head of the page
// and the task into the bubble.
struct Briefing {
    Words name;
    const char* icon;
    Words task;
};

// Texts are made on each call, because the one for drifting holds the length of the run. The
// limits for medals are not given here; addLimitRows shows them.
Briefing briefingOf(Mode mode, int level) {
    switch (mode) {
        case Mode::Parking:
            return {{"Parking", "Парковка"},
                    "local_parking",
                    {"Follow the lane and stop with the whole car inside the green bay. Touch "
                     "anything and it's over. Hold the brake to reverse.",
                     "Двигайтесь по коридору и встаньте в зелёную зону целиком. Любое касание — "
                     "провал. Задний ход — держите тормоз."}};
        case Mode::Racing:
            return {
                {"Championship", "Чемпионат"},
                "sports_score",
                {"Drive through every gate, then cross the finish line. You race the clock, so "
                 "don't let the others hold you up.",
                 "Пройдите все ворота и пересеките финиш. Главный соперник — секундомер, так что "
                 "не застревайте за другими."}};
        case Mode::Drift: {
            // The run length is looked up only for a number that isLevel accepts. For other
            // numbers the text is still built, with 0 seconds.
            const int time = isLevel(level) ? driftRunSeconds(level) : 0;
            return {{"Drifting", "Дрифтинг"},
                    "gesture",
                    {fmt::format("You have {} s. Slide above 50 km/h to score. A ×2 gate doubles "
                                 "your combo; a crash burns it.",
                                 time),
                     fmt::format("У вас {} с. Очки идут за занос быстрее 50 км/ч. Ворота ×2 "
                                 "удваивают серию, удар её сжигает.",
                                 time)}};
        }
        case Mode::Drag:
            return {{"Drag", "Драг"},
                    "bolt",
                    {"Hold the gas, and shift up when the button turns green. Stay in the red, or "
                     "crash, and the run is over.",
                     "Держите газ и повышайте передачу, когда кнопка зелёная. Задержка на "
                     "красном или удар — провал."}};
        // Rally leaves the switch for the return below it, so the function ends in a return on
        // every path. A value outside the listed modes would get the rally text too.
        case Mode::Rally: break;
    }
    return {{"Rally", "Ралли"},
            "terrain",
            {"Drive through every gate, then cross the finish line. Mud and water will slow you "
             "down.",
             "Пройдите все ворота и пересеките финиш. Грязь и вода отнимают скорость."}};
}

// Builds a hidden yes-or-no page inside the phone and returns its root, for the caller to keep and
// show later. The page is named after the `yes` action, such as "RESTART_PHONE_YES page" if the
// action carries the name of its method.
Object& question(Object& display, WindowHead head, Words words, Action yes, Action no) {
    // A copy, because `head` is moved into the page below while its icon is needed again for the
    // large picture.
    const std::string iconName = head.icon;
    // Named before `yes` is moved into its button: the arguments are not read in a set order.
    std::string pageName = yes.name + " page";
    const Window page =
        phonePage(display, std::move(pageName), std::move(head),
                  {{std::move(no), {"No", "Нет"}}, {std::move(yes), {"Yes", "Да"}, Tone::Main}});
    Slot rest = Slot{}.inset(10, 40);
    icon(page.body, rest.cutTop(130, 20), iconName, kDimInk.withAlpha(0.5f));
    caption(page.body, rest, std::move(words), kBody.sized(27).top());
    hide(page.root);
    return page.root;
}

// The overlay hangs from `panels`, so it can be seen while the HUD is hidden. FOTO_BACk is the
// whole overlay: the back button and the hint come and go together.
void addPhotoMode(GAME_MANAGER& game, Object& panels) {
    Object& overlay = hiddenBox(panels, {}, "photo mode");
    iconButton(overlay, at(kTopLeft, {68, 68}, {16, 16}), ACTION(game, FOTO_MODE_BACK),
               "arrow_back");
    caption(overlay, at(kBottom, {600, 34}, {0, 14}),
            {"Drag to look around", "Проведите по экрану, чтобы осмотреться"},
            kHudText.sized(20).in(kWhite.withAlpha(0.7f)));
    game.FOTO_BACk = overlay;
}

}  // namespace

// The phone holds a home page and three question pages in the same body. The questions start
// hidden and the home page is not hidden here, so the phone first opens on the home page. A button
// such as Restart calls RESTART_PHONE, and the answers on its question page call RESTART_PHONE_YES
// or RESTART_PHONE_NO.
void addPhoneMenu(GAME_MANAGER& game, Object& panels) {
    const Window handset = phone(panels, "MENU_PHONE");
    const Window home = phonePage(
        handset.body, "home", {{"Pause", "Пауза"}, "pause"},
        {{ACTION(game, CLOSE_PHONE), {"Continue", "Продолжить"}, Tone::Main, "play_arrow"},
         {ACTION(game, FOTO_MODE), {"Photo mode", "Фоторежим"}, Tone::Plain, "photo_camera"},
         {ACTION(game, RESTART_PHONE), {"Restart", "Заново"}, Tone::Plain, "replay"},
         {ACTION(game, MAINMENU_PHONE), {"Main menu", "Главное меню"}, Tone::Plain, "home"},
         {ACTION(game, QUIT_PHONE), {"Quit", "Выход"}, Tone::Plain, "power_settings_new"}});
    addKeyLine(home.body, {});

    game.MENU_PHONE = handset.root;
    // Easily mixed up: phone_mainmenu is the home page of the pause menu, while phone_menu below
    // is the question about leaving for the main menu. addDriftDisplay hangs a text from
    // phone_mainmenu, so this must be set before it runs.
    game.phone_mainmenu = home.root;
    game.phone_restart = question(handset.body, {{"Restart", "Заново"}, "replay"},
                                  {"Start this drive again?", "Начать этот заезд заново?"},
                                  ACTION(game, RESTART_PHONE_YES), ACTION(game, RESTART_PHONE_NO));
    game.phone_menu = question(
        handset.body, {{"Main menu", "Главное меню"}, "home"},
        {"End this drive and go to the main menu?", "Закончить заезд и выйти в главное меню?"},
        ACTION(game, MAINMENU_PHONE_YES), ACTION(game, MAINMENU_PHONE_NO));
    game.phone_quit =
        question(handset.body, {{"Quit", "Выход"}, "power_settings_new"},
                 {"Quit the game? Your progress is saved.", "Выйти из игры? Прогресс сохранён."},
                 ACTION(game, QUIT_PHONE_YES), ACTION(game, QUIT_PHONE_NO));
    addPhotoMode(game, panels);
}

void addLevelIntro(GAME_MANAGER& game, Object& panels, Mode mode) {
    // The level is read once, while the screen is built. The title and the drift time keep that
    // number even if the level changes afterwards.
    const int level = shared.GAME_MANAGER.PARKOVKA_LEVEL_ID;
    const Briefing briefing = briefingOf(mode, level);
    // Both languages are filled in here. A drag run on level 3 gives "Drag · level 3" in English.
    const Words title{fmt::format("{} · level {}", briefing.name.english, level),
                      fmt::format("{} · уровень {}", briefing.name.russian, level)};
    const Window handset = phone(panels, "PHONE");
    const Window page = phonePage(handset.body, "intro", {title, briefing.icon},
                                  {{ACTION(game, QUIT_), {"Menu", "Меню"}},
                                   {ACTION(game, CLOSE_SMS), {"Start", "Старт"}, Tone::Main}});
    // The page is used up from the top: 176 and a gap of 12 for the task, 156 and a gap of 8 for
    // the limits, and what is left for the key line. A taller task therefore squeezes the key
    // line, which comes last.
    Slot rest;
    caption(page.body, rest.cutTop(176, 12).inset(16, 14), briefing.task,
            kBody.sized(23).left().top())
        .bubble = rgb(0x323f58);
    addLimitRows(page.body, rest.cutTop(156, 8), mode);
    addKeyLine(page.body, rest);
    game.PHONE = handset.root;
}

// Puts a message from a sender in place of one of the three intros. The phone that stood there is
// destroyed, and the wire then points to the new one.
void addChapterIntro(GAME_MANAGER& game, Object& panels, MapCode map, Sender sender,
                     Words message) {
    // Pairs each phone with the action that closes it, in the order of the map codes. The code is
    // used directly as an index, so it must be 0, 1 or 2: code 1 picks PHONE2 and CLOSE_SMS2.
    const std::pair<Wire<Object>&, Action> intros[] = {{game.PHONE, ACTION(game, CLOSE_SMS)},
                                                       {game.PHONE2, ACTION(game, CLOSE_SMS2)},
                                                       {game.PHONE3, ACTION(game, CLOSE_SMS3)}};
    // `intro` is a reference to the manager's own wire, so assigning to it below changes PHONE,
    // PHONE2 or PHONE3 and not a local copy.
    const auto& [intro, close] = intros[map];
    // Destroyed before the wire is changed, since afterwards this function would have no way to
    // reach the old phone.
    destroy(intro);
    intro = phoneMessage(panels, "chapter intro", std::move(sender), std::move(message),
                         {{close, {"Let's go", "Поехали"}, Tone::Main}});
}

}  // namespace tamrin
