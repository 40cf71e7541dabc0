/*
 * Holds the tables of what the car can wear and decides whether a livery is still locked. Saved
 * numbers pick the entries: paintOf() first checks a saved paint, while a livery number is one
 * more than its index. Each livery carries a LiveryLock built by one of three small helpers, and
 * holds() compares it with the saved state on every call, so nothing is cached and a lock opens as
 * soon as the progress is saved. Reordering a table changes what existing saves show.
 */
#include "data/garage.h"

#include "data/keys.h"

namespace tamrin {
namespace {

using Kind = LiveryLock::Kind;

// The key must be spelled as the ladder's locked prefix plus the level number, such as RACE and 7,
// because holds() reads it straight from the preferences.
constexpr LiveryLock level(const char* key) { return {Kind::Level, key, 0}; }
// For this kind and the next, holds() ignores levelKey and compares only the number.
constexpr LiveryLock progress(int percent) { return {Kind::Progress, "", percent}; }
constexpr LiveryLock pieces(int count) { return {Kind::PuzzlePieces, "", count}; }

}  // namespace

std::optional<PaintId> paintOf(int savedIndex) {
    // The upper test is > and not >=, so that 11 gets through to the next line. There 11 becomes
    // RED_TEX, which is 9, while 0 to 10 are cast as they are; -1 and 12 give an empty result.
    if (savedIndex < 0 || savedIndex > kPaintCount) return {};
    return savedIndex == kPaintCount ? RED_TEX : static_cast<PaintId>(savedIndex);
}

bool LiveryLock::holds() const {
    switch (kind) {
        // Only a stored 1 locks. An absent key reads as 0 and counts as open, so a new install
        // shows this lock only once Ladder::reset() has written its 1s.
        case Kind::Level: return prefs::getInt(levelKey) == 1;
        // Reaching the threshold is enough: with needed at 100, 99.5 percent still locks and 100
        // does not. Pieces work the same way, so 3 of 4 lock and 4 open.
        case Kind::Progress: return keys::PROGRESS.get() < static_cast<float>(needed);
        case Kind::PuzzlePieces: return keys::WINTER_PAZL.get() < needed;
    }
    // Reached only if kind is none of the three enumerators; the livery then stays locked.
    return true;
}

// The colour, not the handler's name, follows PaintId: entry 9 is red like RED_TEX although its
// handler says yellow, and entry 10 is yellow although its handler says red.
const std::array<Swatch, kPaintCount> kPaints{{
    {"_SET_COLOR_WHITE", rgb(0xf1efe8)},
    {"_SET_BLACK_COLOR", rgb(0x232529)},
    {"_SET_BLUE_COLOR", rgb(0x3aa5e8)},
    {"_SET_DARK_BLUE_COLOR", rgb(0x1c3c96)},
    {"_SET_DARK_GREEN_COLOR", rgb(0x1b5e3a)},
    {"_SET_FIOLET_COLOR", rgb(0x6d35b0)},
    {"_SET_GREEN_COLOR", rgb(0x5fbf3a)},
    {"_SET_ORANGE_COLOR", rgb(0xf47a1c)},
    {"_SET_PINK_COLOR", rgb(0xf57fb8)},
    {"_SET_YELLOW_COLOR", rgb(0xcf1f26)},
    {"_SET_RED_COLOR", rgb(0xf8cb24)},
}};

// The order differs from kPaints after the first five entries: pink is 5 here and 8 there, so a
// paint number cannot be used for a rim.
const std::array<Swatch, kRimCount> kRims{{
    {"_SET_RIM_WHITE", {0.4f, 0.4f, 0.4f}},
    {"_SET_BLACK_RIM", {0.1f, 0.1f, 0.1f}},
    {"_SET_BLUE_RIM", {0, 0.7f, 0.6f}},
    {"_SET_DARK_BLUE_RIM", {0, 0.4f, 0.7f}},
    {"_SET_DARK_GREEN_RIM", {0, 0.6f, 0}},
    {"_SET_PINK_RIM", {0.5f, 0, 0.7f}},
    {"_SET_GREEN_RIM", {0, 0.7f, 0}},
    {"_SET_YELLOW_RIM", {0.7f, 0.6f, 0.1f}},
    {"_SET_FIOLET_RIM", {0.7f, 0, 0.6f}},
    {"_SET_ORANGE_RIM", {0.7f, 0.4f, 0.2f}},
    {"_SET_RED_RIM", {0.7f, 0, 0}},
}};

// The condition text is written by hand beside its lock, so change both together. A level lock
// names the level after the one to complete: RACE7 goes with level 6. Levels 1, 13 and 25 would
// not work as locks, because the ladders start with them open. The strings are built at run time,
// so a global initialiser in another source file must not rely on this table. An entry that ends
// at its condition has no achievement.
const std::array<Livery, kLiveryCount> kLiveries{{
    {"BLACK_LINES",
     {"Black double Lines", "Черные двойные линии"},
     level("RACE7"),
     {"Complete level 6 in the championship!", "Пройдите 6 уровень в режиме Чемпионат!"}},
    {"YELLOW_MAGIC",
     {"Yellow Magic", "Желтая магия"},
     level("RACE15"),
     {"Complete level 14 in the championship!", "Пройдите 14 уровень в режиме Чемпионат!"}},
    {"WHITE_LINES",
     {"White double Lines", "Белые двойные линии"},
     level("RACE27"),
     {"Complete level 26 in the championship!", "Пройдите 26 уровень в режиме Чемпионат!"},
     achievement_amateur_painting},
    {"ABSTRACT",
     {"Camo", "Простой камуфляж"},
     level("RACE33"),
     {"Complete level 32 in the championship!", "Пройдите 32 уровень в режиме Чемпионат!"}},
    {"DESERT_CAMO",
     {"Desert camo", "Пустынный камуфляж"},
     level("LEVEL5"),
     {"Complete level 4 in the Parking!", "Пройдите 4 уровень в режиме Парковка!"}},
    {"FIRE_SKULL",
     {"Flaming skull", "Огненный череп"},
     level("LEVEL15"),
     {"Complete level 14 in the Parking!", "Пройдите 14 уровень в режиме Парковка!"},
     achievement_aspiring_designer},
    {"BLUE_LINES",
     {"Blue Lines", "Голубые линии"},
     level("LEVEL23"),
     {"Complete level 22 in the Parking!", "Пройдите 22 уровень в режиме Парковка!"}},
    {"DRIFT_PRO",
     {"Drift PRO", "Дрифт ПРО"},
     level("LEVEL35"),
     {"Complete level 34 in the Parking!", "Пройдите 34 уровень в режиме Парковка!"}},
    {"FOREST_CAM",
     {"Forest camo", "Лесной камуфляж"},
     level("DRIFT11"),
     {"Complete level 10 in the Drifting!", "Пройдите 10 уровень в режиме Дрифтинг!"},
     achievement_collector_styles},
    {"DRIFT_WORKS",
     {"Drift Works X", "Дрифт стиль X"},
     level("DRIFT23"),
     {"Complete level 22 in the Drifting!", "Пройдите 22 уровень в режиме Дрифтинг!"}},
    {"FLASH",
     {"Cyan Flash", "Вспышка"},
     level("DRIFT35"),
     {"Complete level 34 in the Drifting!", "Пройдите 34 уровень в режиме Дрифтинг!"}},
    {"RED_QUARANTIN",
     {"Red quarantine", "Красный карантин"},
     level("DRAG11"),
     {"Complete level 10 in the Drag!", "Пройдите 10 уровень в режиме Драг!"},
     achievement_master_painting},
    {"FANK_CAMO",
     {"Funk camo", "Фанк камуфляж"},
     level("DRAG23"),
     {"Complete level 22 in the Drag!", "Пройдите 22 уровень в режиме Драг!"}},
    {"FREESTYLE",
     {"Freedom style 89", "Свободный стиль 89"},
     level("DRAG35"),
     {"Complete level 34 in the Drag!", "Пройдите 34 уровень в режиме Драг!"}},
    {"RALLY_1",
     {"Rally Style 1", "Ралли Стиль 1"},
     level("RALLY_RACE11"),
     {"Complete level 10 in the Rally!", "Пройдите 10 уровень в режиме Ралли!"},
     achievement_champion_stickers},
    {"RALLY_2",
     {"Rally Style 2", "Ралли Стиль 2"},
     level("RALLY_RACE23"),
     {"Complete level 22 in the Rally!", "Пройдите 22 уровень в режиме  Ралли!"}},
    {"RALLY_3",
     {"Rally Style 3", "Ралли Стиль 3"},
     level("RALLY_RACE35"),
     {"Complete level 34 in the Rally!", "Пройдите 34 уровень в режиме Ралли!"}},
    {"QUARVELGAMES",
     {"Game Developer Style", "Стиль разработчика игры"},
     progress(100),
     {"Complete 100% game progress", "Пройдите игру на 100% процентов"},
     achievement_designer_from_god},
    {"WINTER_1",
     {"Black & Yellow", "Черно & желтый"},
     pieces(4),
     {"Collect 4 puzzle parts!", "Соберите 4 части пазла!"}},
    {"WINTER_2",
     {"Pixel ART", "Пиксель АРТ"},
     pieces(8),
     {"Collect 8 puzzle parts!", "Соберите 8 частей пазла!"}},
    {"WINTER_3",
     {"Old Fragments", "Старые осколки"},
     pieces(12),
     {"Collect 12 puzzle parts!", "Соберите 12 части пазла!"}},
    {"WINTER_4",
     {"Winter <Dark>", "Зима <Темный>"},
     pieces(16),
     {"Collect 16 puzzle parts!", "Соберите 16 частей пазла!"}},
    {"WINTER_5",
     {"New Fragments", "Новые осколки"},
     pieces(20),
     {"Collect 20 puzzle parts!", "Соберите 20 частей пазла!"}},
    {"WINTER_6",
     {"Winter <Bright>", "Зима <Светлый>"},
     pieces(24),
     {"Collect 24 puzzle parts!", "Соберите 24 частей пазла!"}},
    {"WINTER_7",
     {"Shark", "Акула"},
     pieces(28),
     {"Collect 28 puzzle parts!", "Соберите 28 частей пазла!"}},
    {"WINTER_8",
     {"Winter Original", "Зима оригинал"},
     pieces(30),
     {"Collect all puzzle parts!", "Соберите все части пазла!"}},
}};

}  // namespace tamrin
