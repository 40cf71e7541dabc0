// The weather window and the five competitions' windows.

#include "content/art/menu/emblems.h"
#include "content/art/menu/pictures.h"
#include "content/screens/menu/menu_screens.h"
#include "content/sound/sounds.h"
#include "play/level_tile.h"

namespace tamrin {
namespace {

using namespace kit;

// The division must come out even, and addLadder has names for exactly three tiers.
constexpr int kTiers = kLevelCount / kLevelsPerTier;

// Laid out from the bottom up: the name takes the lowest 34 units, then the icon takes 40 above a
// gap of 4.
void addWeatherName(Object& parent, const char* iconName, Words name) {
    Slot foot = Slot{}.inset(12, 16);
    caption(parent, foot.cutBottom(34, 4), std::move(name), kHudText);
    icon(parent, foot.cutBottom(40), iconName);
}

// A card holds one landscape for each map, stacked in the same place, and the saved map decides
// which of them is seen.
void addWeatherCard(Object& body, Slot slot, MENU_MANAGER& menu, WeatherCode weather) {
    struct Look {
        const char* handler;
        const char* icon;
        Words name;
    };
    // The rows must follow the order of the weather codes, since the code's distance from kSunny
    // picks the row.
    const Look looks[] = {{"SUNNY", "wb_sunny", {"Sunny", "Солнечно"}},
                          {"RAIN", "water_drop", {"Rain", "Дождь"}},
                          {"FOG", "waves", {"Fog", "Туман"}},
                          {"NIGHT", "nights_stay", {"Night", "Ночь"}}};
    // Counts from zero, so kRain gives 1. The same number is the index into weatherBorders and the
    // value that the saved weather is compared with.
    const int choice = weather - kSunny;
    const Look& look = looks[choice];

    Object& card = blankButton(body, slot, handlerOf(menu, look.handler), Tone::Glass).object();
    card.get<Image>()->cornerRadius = 20;
    // The landscapes are inset by 4, so a rim of the card's own image stays visible round them as
    // the border.
    menu.weatherBorders[choice] = card.get<Image>();
    for (int map = kSummerMap; map <= kWinterMap; ++map) {
        Object& view = box(card);
        // The clear image is there for its corner radius, which addCardPicture reads from the
        // object it is given: 20 - 4 = 16 for the landscape.
        view.add<Image>().color = kClear;
        view.get<Image>()->cornerRadius = 20;
        addCardPicture(view, landscapePicture(map, weather), kLandscapeAspect, 4);
        // Clamping keeps a landscape on the card even if the saved number is out of range: -1
        // shows the first map and 7 the winter one.
        showWhile(view, [map] { return std::clamp<int>(keys::MAP.get(), 0, kWinterMap) == map; });
    }
    showWhile(badge(card, at(kTopRight, {42, 42}, {14, 14}), "check").object(),
              [choice] { return keys::WEATHERS.get() == choice; });

    // The name comes after the landscapes so that it lies over them, and has a box of its own so
    // that it can be switched as a whole.
    Object& name = box(card);
    addWeatherName(name, look.icon, look.name);
    // Rain alone has a second name. Its card gets a hidden snow box in the same place, and the
    // controller is given both boxes to choose between.
    if (weather != kRain) return;
    menu.RAIN_BLOCK = name;
    menu.SNOW_BLOCK = hiddenBox(card);
    addWeatherName(*menu.SNOW_BLOCK, "ac_unit", {"Snow", "Снег"});
}

void addWeatherWindow(Object& canvas, MENU_MANAGER& menu) {
    const Window made = page(canvas, {{"Choose the weather", "Выберите погоду"}, "wb_sunny"},
                             {1060, 540}, handlerOf(menu, "VK_MENU_CANCEL"));
    menu.WEATHER_SETUP = made.root;
    Slot rest;
    // The foot is cut off before the cards are placed, because the four columns divide whatever
    // height is left.
    Slot foot = rest.cutBottom(72, 20);
    button(made.body, foot.cutRight(330),
           {handlerOf(menu, "_START_FREE_RIDE"),
            {"Let’s drive", "Поехали"},
            Tone::Main,
            "play_arrow"});
    icon(made.body, foot.cutLeft(36, 10), "place", kAccent);
    // The three map names share one slot, and the saved map lets one of them show.
    for (int map = kSummerMap; map <= kWinterMap; ++map)
        showWhile(caption(made.body, foot, mapName(map), kHeading.left()).object(),
                  [map] { return keys::MAP.get() == map; });
    for (const WeatherCode weather : {kSunny, kRain, kFog, kNight})
        addWeatherCard(made.body, rest.column(weather - kSunny, 4), menu, weather);
}

// Builds one level's button around a LevelTile, which is given the sounds, the medal pictures and
// the marks it works with.
void addLevelTile(Object& panel, Slot slot, Mode mode, int level) {
    // The handler starts out empty because the LevelTile it must call can be added only once the
    // button's object exists.
    Button& made = blankButton(panel, slot, {"SELECT_LEVEL:" + std::to_string(level), {}});
    Object& face = made.object();
    face.get<Image>()->edge = kWhite.withAlpha(0.25f);
    auto& tile = face.add<LevelTile>(mode, level);
    // Capturing the tile by reference holds because the tile and the button sit on the same
    // object.
    made.onClick = [&tile] { tile.SELECT_LEVEL(); };
    tile.CLOSED_SND = clip(Sound::refusal);
    tile.START_SND = clip(Sound::launch);
    tile.MESTO = {medalPicture(1), medalPicture(2), medalPicture(3)};

    Slot rest = Slot{}.inset(12);
    const Slot corner = rest.cutRight(60, 0);
    label(face, rest, std::to_string(level), kTitle.sized(52));
    // The medal starts as a faint picture 0. The lock is added after it in the same corner, and so
    // lies over it.
    tile.MESTO_IMG = picture(face, corner.at(kCentre, {64, 80}), medalPicture(0));
    tile.MESTO_IMG->color = kWhite.withAlpha(0.16f);
    tile.lockMark =
        badge(face, corner.at(kCentre, {50, 50}, {0, -10}), "lock", rgb(0x2a1618)).object();
}

// The slot is a copy that gets cut from the top: first the tabs, then the underline. What remains
// is a grid of 4 by 3 that all the tiers use, their panels lying on top of one another.
void addLadder(Object& body, Slot slot, MENU_MANAGER& menu, Mode mode) {
    const Words tierNames[kTiers] = {
        {"Novice", "Новичок"}, {"Amateur", "Любитель"}, {"Pro", "Профи"}};
    MENU_MANAGER::ModeMenu& wires = menu.modes[static_cast<int>(mode)];
    const Slot tabs = slot.cutTop(60, 5);
    const Slot underline = slot.cutTop(4, 12);
    for (int tier = 0; tier < kTiers; ++tier) {
        Button& tab = button(
            body, tabs.column(tier, kTiers),
            {handlerOf(menu, kModeHandlers[static_cast<int>(mode)].tiers[tier]), tierNames[tier]});
        wires.tabs[tier] = tab.object().get<Image>();
        // The first tier has no lock. The others watch the saved lock at their first index: with
        // 12 levels to a tier, the second reads locked[12] and the third locked[24]. The key is
        // copied into the condition, which outlives this call.
        if (tier > 0)
            showWhile(
                icon(tab.object(), at(kMidRight, {24, 24}, {12, 0}), "lock", kDimInk).object(),
                [key = ladderOf(mode).locked[tier * kLevelsPerTier]] { return key.get() != 0; });

        Object& panel = box(body, {}, "tier " + std::to_string(tier + 1));
        // The panels overlap, so just the first may start out visible.
        panel.setActive(tier == 0);
        wires.levels[tier] = panel;
        // The underline belongs to the panel and not to the body, so it appears and disappears
        // with its tier.
        plate(panel, underline.column(tier, kTiers).inset(12, 0), kInk);
        // Levels count on from 1 across the tiers: the first tile of the third tier is 2 * 12 + 0
        // + 1 = 25.
        for (int i = 0; i < kLevelsPerTier; ++i)
            addLevelTile(panel, slot.cell(i, 4, 3), mode, tier * kLevelsPerTier + i + 1);
    }
}

void addModeWindow(Object& canvas, MENU_MANAGER& menu, Mode mode) {
    const ModeHandlers& handlers = kModeHandlers[static_cast<int>(mode)];
    const ModeLook& look = lookOf(mode);
    const Window made =
        page(canvas, {look.name, look.icon}, {1080, 620}, handlerOf(menu, handlers.close));
    Slot rest;
    // The side column is cut from both ends, with the picture above and the free drift button
    // below, and the aim gets what is left. Without that button the aim simply has more room.
    Slot side = rest.cutLeft(280, 22);
    picture(made.body, side.cutTop(250, 18), modePicture(mode), 16).spriteAspect =
        kModePictureAspect;
    if (mode == Mode::Drift)
        button(made.body, side.cutBottom(kButtonHeight),
               {handlerOf(menu, "DRIFTING_FREE_MODE"),
                {"Free drift", "Свободный дрифт"},
                Tone::Main,
                "all_inclusive"});
    caption(made.body, side, look.aim, kBody.sized(25).left().top().in(kDimInk));
    addLadder(made.body, rest, menu, mode);

    // The same entry that addLadder has filled with tabs and panels; here it gets its window and
    // the notice for a closed tier.
    MENU_MANAGER::ModeMenu& wires = menu.modes[static_cast<int>(mode)];
    wires.window = made.root;
    wires.closedTier =
        dialog(canvas, "closed tier", {{"Still locked", "Пока закрыто"}, "lock"},
               {"Reach the last level of the tier before this one to open it.",
                "Дойдите до последнего уровня предыдущего этапа, чтобы открыть этот."},
               {{handlerOf(menu, handlers.leaveClosedTier), kBackWords, Tone::Main}});
}

void addLockNotices(Object& canvas, MENU_MANAGER& menu) {
    // One name serves twice, as the handler of the button and as the start of the window's own
    // name.
    const auto notice = [&](const char* close, WindowHead head, Words message) -> Object& {
        return dialog(canvas, std::string{close} + " window", std::move(head), std::move(message),
                      {{handlerOf(menu, close), {"Got it", "Понятно"}, Tone::Main}});
    };
    // The handler named here also closes the unlock notice for drifting in the start windows, so a
    // change to it touches both. The drag notice below is paired in the same way.
    menu.CLOSED_DRIFT_ =
        notice("_CLOSE_CLOSED_DRIFT", {{"Drifting is locked", "Дрифтинг закрыт"}, "lock"},
               {"Complete level 11 in Parking to open this mode.",
                "Пройдите 11 уровень в режиме «Парковка», чтобы открыть этот режим."});
    menu.CLOSED_DRAG_ =
        notice("_CLOSE_CLOSED_DRAG", {{"Drag is locked", "Драг закрыт"}, "lock"},
               {"Complete level 11 in Drifting to open this mode.",
                "Пройдите 11 уровень в режиме «Дрифтинг», чтобы открыть этот режим."});
    menu.CLOSED_WINDOW =
        notice("CLOSED_CLOSED_WINDOW", {{"The road to 100%", "Путь к 100%"}, "emoji_events"},
               {"Levels, story missions, books and driver levels all add to your progress. Modes "
                "and liveries that are locked open along the way.",
                "Прогресс растёт за уровни, сюжетные задания, книги и уровни водителя. Закрытые "
                "режимы и стили открываются по пути."});
}

}  // namespace

void addPlayWindows(Object& canvas, MENU_MANAGER& menu) {
    addWeatherWindow(canvas, menu);
    // The order of kLadders affects only which window lies over which, because the wiring goes by
    // mode.
    for (const Ladder& ladder : kLadders) addModeWindow(canvas, menu, ladder.mode);
    addLockNotices(canvas, menu);
}

}  // namespace tamrin
