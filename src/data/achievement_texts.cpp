/*
 * Turns a compact table into a list of achievement texts in English and Russian. A row of kRows
 * holds an achievement, its two titles and a goal; the rows of a series share one goal and differ
 * in their number. At its first call achievementTexts() walks the table in order, lets
 * withNumber() put each row's number into the goal's two sentences, and keeps the result. The
 * table is constant and the list does not change once it is built, so callers can hold on to the
 * span they get.
 */
#include "data/achievement_texts.h"

namespace tamrin {
namespace {

/// What has to be done; # stands for a row's number.
struct Goal {
    const char* icon;
    // Both languages need the # if the goal is shared by a series. It may stand anywhere in the
    // sentence, since each text is searched on its own.
    const char* english;
    const char* russian;
};

// The fields follow the table's reading order; a few bytes of padding do not matter here.
// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding)
struct Row {
    Achievement achievement;
    // The enumerator's own spelling, filled in by NAMED. It is passed on to the finished list, so
    // renaming an enumerator also changes this string for whoever reads it there.
    const char* name;
    // The title, in this field and the next. It goes into the list as written: a # would be
    // replaced only in the goal's texts.
    const char* english;
    const char* russian;
    // Held by value, so a row can either copy one of the shared goals below or write its own in
    // place, as the first eight rows do.
    Goal goal;
    // Rows whose goal has no # leave this out. The 0 is then never shown, because withNumber()
    // finds no place for it.
    int number = 0;
};

// Used for missions 1 to 14, one row each. The series for the other two maps, kSecond and kWinter,
// work the same way with 11 missions each.
constexpr Goal kSummer{"auto_stories", "Finish summer mission #",
                       "Выполните задание # на летней карте"};
constexpr Goal kSecond{"forest", "Finish back-country mission #", "Выполните задание # в глубинке"};
constexpr Goal kWinter{"ac_unit", "Finish winter mission #", "Выполните задание # на зимней карте"};
// Shared by six rows, for levels 6, 12, 18, 24, 30 and 36. The goals from here to kDriver all have
// that ladder, so a change to the number of levels in a mode means going through that mode's rows.
constexpr Goal kParking{"local_parking", "Open parking level #",
                        "Откройте уровень # в режиме «Парковка»"};
constexpr Goal kRacing{"sports_score", "Open championship level #",
                       "Откройте уровень # в режиме «Чемпионат»"};
constexpr Goal kDrift{"gesture", "Open drift level #", "Откройте уровень # в режиме «Дрифтинг»"};
constexpr Goal kDrag{"speed", "Open drag level #", "Откройте уровень # в режиме «Драг»"};
constexpr Goal kRally{"terrain", "Open rally level #", "Откройте уровень # в режиме «Ралли»"};
constexpr Goal kDriver{"trending_up", "Complete driver level #", "Пройдите уровень вождения #"};
// Goes up in threes, from 3 to 18, where the level goals go up in sixes.
constexpr Goal kLivery{"format_paint", "Put livery # on your car", "Выберите для машины стиль #"};
// The total of 30 is written into both sentences, and only the # is replaced: number 4 gives
// "Collect 4 of the 30 puzzle pieces". The rows go up in fours to 28 and then end on 30, so a
// different total means changing both texts and the last row. The Russian sets the number apart
// from the noun, whose ending would otherwise have to change with it.
constexpr Goal kPuzzle{"extension", "Collect # of the 30 puzzle pieces",
                       "Соберите части пазла: # из 30"};

// Writes a row's first two fields from one word, so that the enumerator and its string cannot
// drift apart: NAMED(achievement_sailor) becomes achievement_sailor, "achievement_sailor". It is
// undefined again right after the table.
#define NAMED(achievement) achievement, #achievement
// The order here is the order of the finished list, as the rows are copied from first to last. A
// new achievement needs a row here as well as its enumerator. The rows hold only numbers and
// pointers to literals, so the table is ready at compile time.
constexpr Row kRows[] = {
    {NAMED(achievement_welcome_to_the_club),
     "Welcome to the Club",
     "Добро пожаловать в клуб",
     {"waving_hand", "Look into the settings", "Загляните в настройки"}},
    {NAMED(achievement_it_bpan_baby),
     "It's BPAN, Baby",
     "Это БПАН, детка",
     {"directions_car", "Put the BPAN emblem on your car", "Включите эмблему БПАН"}},
    {NAMED(achievement_social_player),
     "Social Player",
     "Душа компании",
     {"share", "Share the game with your friends", "Расскажите об игре друзьям"}},
    {NAMED(achievement_photographer),
     "Photographer",
     "Фотограф",
     {"photo_camera", "Try the photo mode", "Попробуйте фоторежим"}},
    {NAMED(achievement_traveler),
     "Traveller",
     "Путешественник",
     {"explore", "Drive through the tunnel to another map",
      "Проедьте через туннель на другую карту"}},
    {NAMED(achievement_sailor), "Sailor", "Моряк", {"sailing", "Drown your car", "Утопите машину"}},
    {NAMED(achievement_attention_wanted),
     "Attention, Wanted!",
     "Внимание, розыск!",
     {"visibility", "Get on the wanted list", "Попадите в розыск"}},
    {NAMED(achievement_troublemaker),
     "Troublemaker",
     "Нарушитель",
     {"local_police", "Get caught by the police", "Попадитесь полиции"}},
    {NAMED(achievement_bad_start), "Bad Start", "Неудачное начало", kSummer, 1},
    {NAMED(achievement_shelter), "Shelter", "Укрытие", kSummer, 2},
    {NAMED(achievement_with_the_wind), "With the Wind", "С ветерком", kSummer, 3},
    {NAMED(achievement_bad_driving), "Bad Driving", "Лихач", kSummer, 4},
    {NAMED(achievement_speed_trip), "Speed Trip", "Скоростная поездка", kSummer, 5},
    {NAMED(achievement_nitrous_oxide), "Nitrous Oxide", "Закись азота", kSummer, 6},
    {NAMED(achievement_election_campaign), "Election Campaign", "Предвыборная кампания", kSummer,
     7},
    {NAMED(achievement_collector), "Collector", "Сборщик", kSummer, 8},
    {NAMED(achievement_speed_trials), "Speed Trials", "Испытание скоростью", kSummer, 9},
    {NAMED(achievement_a_dangerous_path), "A Dangerous Path", "Опасный путь", kSummer, 10},
    {NAMED(achievement_ambulance), "Ambulance", "Скорая помощь", kSummer, 11},
    {NAMED(achievement_robbery), "Robbery", "Ограбление", kSummer, 12},
    {NAMED(achievement_gangster_share), "Gangster's Share", "Бандитская доля", kSummer, 13},
    {NAMED(achievement_revenge_and_the_law), "Revenge and the Law", "Месть и закон", kSummer, 14},
    {NAMED(achievement_the_taxi_driver), "The Taxi Driver", "Таксист", kSecond, 1},
    {NAMED(achievement_photoshoot), "Photo Shoot", "Фотосессия", kSecond, 2},
    {NAMED(achievement_excursion), "Excursion", "Экскурсия", kSecond, 3},
    {NAMED(achievement_offroad_no_problem), "Off Road? No Problem", "Бездорожье не проблема",
     kSecond, 4},
    {NAMED(achievement_the_ups_and_downs), "Ups and Downs", "Взлёты и падения", kSecond, 5},
    {NAMED(achievement_a_reliable_friend), "A Reliable Friend", "Надёжный друг", kSecond, 6},
    {NAMED(achievement_with_home_delivery), "Home Delivery", "С доставкой на дом", kSecond, 7},
    {NAMED(achievement_everyday_driver), "Everyday Driver", "Будни водителя", kSecond, 8},
    {NAMED(achievement_tourist), "Tourist", "Турист", kSecond, 9},
    {NAMED(achievement_dirty_flight), "Dirty Flight", "Грязный полёт", kSecond, 10},
    {NAMED(achievement_happy_journey), "Happy Journey", "Счастливого пути", kSecond, 11},
    {NAMED(achievement_new_friends), "New Friends", "Новые друзья", kWinter, 1},
    {NAMED(achievement_in_search), "In Search", "В поисках", kWinter, 2},
    {NAMED(achievement_unpleasant_meeting), "An Unpleasant Meeting", "Неприятная встреча", kWinter,
     3},
    {NAMED(achievement_local_extreme), "Local Extreme", "Местный экстрим", kWinter, 4},
    {NAMED(achievement_dangerous_job), "A Dangerous Job", "Опасная работа", kWinter, 5},
    {NAMED(achievement_plan_b), "Plan B", "План Б", kWinter, 6},
    {NAMED(achievement_winter_marathon), "Winter Marathon", "Зимний марафон", kWinter, 7},
    {NAMED(achievement_covert_operation), "Covert Operation", "Тайная операция", kWinter, 8},
    {NAMED(achievement_burn_burn_clear), "Burn, Burn Bright", "Гори, гори ясно!", kWinter, 9},
    {NAMED(achievement_last_hope), "Last Hope", "Последняя надежда", kWinter, 10},
    {NAMED(achievement_final), "The Finale", "Финал", kWinter, 11},
    {NAMED(achievement_novice_driver), "Novice Driver", "Начинающий водитель", kParking, 6},
    {NAMED(achievement_parking_driver), "Parking Driver", "Парковщик", kParking, 12},
    {NAMED(achievement_amateur_parking), "Parking Amateur", "Любитель парковки", kParking, 18},
    {NAMED(achievement_parking_master), "Parking Master", "Мастер парковки", kParking, 24},
    {NAMED(achievement_best_parking_attendant), "Best Parking Attendant", "Лучший парковщик",
     kParking, 30},
    {NAMED(achievement_legend_parking), "Parking Legend", "Легенда парковки", kParking, 36},
    {NAMED(achievement_in_the_same_breath), "In One Breath", "На одном дыхании", kRacing, 6},
    {NAMED(achievement_enthusiast), "Enthusiast", "Энтузиаст", kRacing, 12},
    {NAMED(achievement_unstoppable), "Unstoppable", "Неудержимый", kRacing, 18},
    {NAMED(achievement_the_winner), "The Winner", "Победитель", kRacing, 24},
    {NAMED(achievement_the_king_of_the_streets), "King of the Streets", "Король улиц", kRacing, 30},
    {NAMED(achievement_legendary_racer), "Legendary Racer", "Легендарный гонщик", kRacing, 36},
    {NAMED(achievement_beginner_drifter), "Beginner Drifter", "Начинающий дрифтер", kDrift, 6},
    {NAMED(achievement_the_smoke_from_under_the_wheels), "Smoking Tyres", "Дым из-под колёс",
     kDrift, 12},
    {NAMED(achievement_amateur_drifting), "Drift Amateur", "Любитель дрифта", kDrift, 18},
    {NAMED(achievement_the_drift_master), "Drift Master", "Мастер дрифта", kDrift, 24},
    {NAMED(achievement_champion_drift), "Drift Champion", "Чемпион дрифта", kDrift, 30},
    {NAMED(achievement_the_legend_of_the_drifters), "Drift Legend", "Легенда дрифта", kDrift, 36},
    {NAMED(achievement_dark_horse), "Dark Horse", "Тёмная лошадка", kDrag, 6},
    {NAMED(achievement_night_rider), "Night Rider", "Ночной гонщик", kDrag, 12},
    {NAMED(achievement_the_pedal_to_the_metal), "Pedal to the Metal", "Педаль в пол", kDrag, 18},
    {NAMED(achievement_street_champion), "Street Champion", "Уличный чемпион", kDrag, 24},
    {NAMED(achievement_i_speed), "Pure Speed", "Сама скорость", kDrag, 30},
    {NAMED(achievement_legend_of_the_streets), "Legend of the Streets", "Легенда улиц", kDrag, 36},
    {NAMED(achievement_the_offroad_enthusiast), "Off-Road Enthusiast", "Любитель бездорожья",
     kRally, 6},
    {NAMED(achievement_dirty_eight), "Dirty Eight", "Грязная восьмёрка", kRally, 12},
    {NAMED(achievement_master_offroad), "Off-Road Master", "Мастер бездорожья", kRally, 18},
    {NAMED(achievement_conqueror_offroad), "Off-Road Conqueror", "Покоритель бездорожья", kRally,
     24},
    {NAMED(achievement_champion_offroad), "Off-Road Champion", "Чемпион бездорожья", kRally, 30},
    {NAMED(achievement_the_legend_of_the_rally), "Rally Legend", "Легенда ралли", kRally, 36},
    {NAMED(achievement_the_first_experience), "First Experience", "Первый опыт", kDriver, 6},
    {NAMED(achievement_with_my_eyes_closed), "With My Eyes Closed", "С закрытыми глазами", kDriver,
     12},
    {NAMED(achievement_a_master_of_control), "Master of Control", "Мастер управления", kDriver, 18},
    {NAMED(achievement_the_perfection_of_driving), "Perfect Driving", "Совершенство вождения",
     kDriver, 24},
    {NAMED(achievement_the_driver_of_the_president), "The President's Driver",
     "Водитель президента", kDriver, 30},
    {NAMED(achievement_the_driver_of_god), "Born to Drive", "Водитель от бога", kDriver, 36},
    {NAMED(achievement_amateur_painting), "Paint Amateur", "Любитель покраски", kLivery, 3},
    {NAMED(achievement_aspiring_designer), "Aspiring Designer", "Начинающий дизайнер", kLivery, 6},
    {NAMED(achievement_collector_styles), "Style Collector", "Коллекционер стилей", kLivery, 9},
    {NAMED(achievement_master_painting), "Paint Master", "Мастер покраски", kLivery, 12},
    {NAMED(achievement_champion_stickers), "Sticker Champion", "Чемпион по наклейкам", kLivery, 15},
    {NAMED(achievement_designer_from_god), "Born Designer", "Дизайнер от бога", kLivery, 18},
    {NAMED(achievement_novice_picker), "Novice Collector", "Начинающий сборщик", kPuzzle, 4},
    {NAMED(achievement_puzzle_lover), "Puzzle Lover", "Любитель пазлов", kPuzzle, 8},
    {NAMED(achievement_puzzle_expert), "Puzzle Expert", "Знаток пазлов", kPuzzle, 12},
    {NAMED(achievement_puzzle_specialist), "Puzzle Specialist", "Специалист по пазлам", kPuzzle,
     16},
    {NAMED(achievement_eyes_closed), "Eyes Closed", "Не глядя", kPuzzle, 20},
    {NAMED(achievement_puzzle_guru), "Puzzle Guru", "Гуру пазлов", kPuzzle, 24},
    {NAMED(achievement_finishing_touch), "Finishing Touch", "Последний штрих", kPuzzle, 28},
    {NAMED(achievement_complete_collection), "Complete Collection", "Полная коллекция", kPuzzle,
     30},
};
#undef NAMED
// Stops the build when a row or an enumerator is added without the other. It compares numbers
// only: the 94 rows could still name one achievement twice and miss another, so check that by eye
// when copying a row.
static_assert(std::size(kRows) == kAchievementCount);

// Takes its text by value, which gives it a string of its own to change; the literals in the table
// stay as they are.
std::string withNumber(std::string text, int number) {
    // Searching byte by byte works for the Russian texts too: in UTF-8 no byte of a Cyrillic
    // letter can equal '#'.
    const std::size_t mark = text.find('#');
    // Only the first mark is replaced, so a goal can hold one number at most. A text without a
    // mark comes back unchanged, which is how the goals of the first eight rows pass through. With
    // number 12, "Open drag level #" becomes "Open drag level 12".
    return mark == std::string::npos ? text : text.replace(mark, 1, std::to_string(number));
}

}  // namespace

// The span points into a vector that lives until the program ends, so it may be kept, but its
// elements are read-only.
std::span<const AchievementText> achievementTexts() {
    // Built once, by the first call; the language makes other threads that arrive meanwhile wait
    // for it. The work is left to run time because the numbered sentences have to be put together
    // as strings.
    static const std::vector<AchievementText> texts = [] {
        std::vector<AchievementText> all;
        // Each row gives one entry, so the list is as long as the table and an entry's index is
        // that of its row. The icon is taken from the goal and is therefore the same for a whole
        // series.
        for (const Row& row : kRows)
            all.push_back({row.achievement,
                           row.name,
                           row.goal.icon,
                           {row.english, row.russian},
                           {withNumber(row.goal.english, row.number),
                            withNumber(row.goal.russian, row.number)}});
        return all;
    }();
    return texts;
}

}  // namespace tamrin
