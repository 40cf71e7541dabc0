// Where the winter chapter plays.

#include <utility>

#include "content/story/stage.h"

namespace tamrin::story {
namespace {

using enum Person;
using enum Scenery;

// The number tells apart people of one kind: kMisha and kZheka are both Man, as 1 and 2. Use these
// constants wherever a named person appears, so that the figure stays the same from step to step.
// Unnamed extras take numbers that the cast leaves free, such as {Worker, 2} beside kKatya.
constexpr Extra kKatya{Worker, 1}, kMisha{Man, 1}, kZheka{Man, 2}, kYegorych{Grandfather, 0},
    kOrlova{Policeman, 1}, kVolkov{Bandit, 3};
// Shared by the lorries of ZADANIE2_1 and ZADANIE11_2, so that both look alike; the one at the
// depot has its own green.
constexpr Color kTanker = rgb(0xf07a1c);
// Numbers for blaze(). Stops name the same two places by string, so the two forms have to agree.
constexpr int kWarehouse = 0, kMansion = 1;

// The four clues of ZADANIE2_2 differ only in position. Their number must agree with FindOfFour
// and with the total of 4 in winterSetting().
Piece clue(Vec2 near) {
    return callAt({near, {"Tracks", "Следы"}}, Call::FindOfFour, Item::Magnifier, "search");
}

// Takes a whole Spot, since ZADANIE8_3 gives the hut by position and title but the mansion and the
// warehouse by name. Its three calls there make up the set for FindOfThree.
Piece book(Spot spot) { return callAt(std::move(spot), Call::FindOfThree, Item::Folder, "folder"); }

// One flat list, in which only the comments part the missions. Wherever alights() stands, an
// earlier step of the same mission has passenger() with the same constant: kMisha boards in
// ZADANIE9_1 and leaves in ZADANIE9_5. Change the two together.
std::vector<Step> steps() {
    // people() gives one gesture to its whole group, so ZADANIE2_1 needs two groups for one person
    // to wave and the other not. In mission nine the fire runs a step behind the driver: the
    // warehouse is passed in ZADANIE9_3 and burns in ZADANIE9_4.
    return {
        // New Friends
        {"ZADANIE_1", {stopAt("petrol", "person"), passenger(kKatya)}},
        {"ZADANIE_2",
         {stopAt("depot"), people({kYegorych, kZheka}, Gesture::Wave), alights(kKatya),
          parked(Vehicle::Lorry, rgb(0x3d7a4a))}},
        // In search
        {"ZADANIE2_1",
         {stopAt("sawmill", "search"), people({kYegorych}, Gesture::Wave), people({{Worker, 2}}),
          parked(Vehicle::Lorry, kTanker)}},
        {"ZADANIE2_2",
         {clue({496, 2955}), clue({482, 3025}), clue({488, 3115}), clue({510, 3185})}},
        {"ZADANIE2_3", {stopAt("hunters", "person"), passenger(kMisha)}},
        {"ZADANIE2_4",
         {stopAt("hospital", "local_hospital"), people({{Doctor}, kKatya}, Gesture::Wave),
          alights(kMisha), parked(Vehicle::Ambulance)}},
        // Unpleasant meeting
        {"ZADANIE3_1", {stopAt("square", "person"), passenger(kKatya)}},
        {"ZADANIE3_2",
         {stopAt("roadhouse"), people({kVolkov, {Bandit, 1}, {Bandit, 2}}),
          parked(Vehicle::Bandit)}},
        {"ZADANIE3_3",
         {stopAt("police", "local_police"), people({kOrlova}), alights(kKatya),
          parked(Vehicle::Police), ambush({1731, 3310}, {1735, 3100})}},
        // Local extreme
        {"ZADANIE4_1", {stopAt("bluff", "person"), passenger(kZheka)}},
        {"ZADANIE4_2", {runOf(MiniGame::Drift)}},
        {"ZADANIE4_3", {stopAt("bluff"), alights(kZheka), props(TyreStack, 2)}},
        // Danger job
        {"ZADANIE5_1", {stopAt("boiler", "person"), passenger(kYegorych), props(Barrel, 3)}},
        {"ZADANIE5_2",
         {course({{1735, 3120}, {1770, 3560}, {1803, 3800}}),
          pickups(Counter::Boxes, Item::FuelCan, {"Fuel can", "Канистра"}, "local_gas_station"),
          ambush({1730, 3330}, {1770, 3560})}},
        // Plan B
        {"ZADANIE6_1",
         {stopAt("school", "person"), passenger(kKatya), people({{Child, 0}, {Child, 2}})}},
        {"ZADANIE6_2",
         {stopAt("police", "local_police"), people({kOrlova}), parked(Vehicle::Police)}},
        {"ZADANIE6_3",
         {stopAt("hospital", "local_hospital"), people({kMisha}, Gesture::Wave), alights(kKatya)}},
        // Winter marathon
        {"ZADANIE7_1",
         {stopAt("rally", "person"), passenger(kMisha), people({kVolkov, {Bandit, 1}})}},
        {"ZADANIE7_2", {runOf(MiniGame::Rally)}},
        {"ZADANIE7_3",
         {stopAt("petrol", "vpn_key"), people({kZheka}, Gesture::Cheer), alights(kMisha)}},
        // Covert operation
        {"ZADANIE8_1", {stopAt("depot"), people({kKatya, kZheka}), props(Snowman)}},
        {"ZADANIE8_2",
         {passThrough({{1635, 3464}, {"Forest track", "Лесная дорога"}}, "call_split")}},
        {"ZADANIE8_3",
         {book({{1606, 3595}, {"Hut", "Сторожка"}}), guard(), props(SiteHut), book("mansion"),
          guard(), book("warehouse"), guard()}},
        // Burn, burn clearly!
        {"ZADANIE9_1", {stopAt("church", "person"), passenger(kMisha)}},
        {"ZADANIE9_2", {stopAt("depot"), people({kZheka}, Gesture::Wave), props(Crate, 2)}},
        {"ZADANIE9_3", {passThrough("warehouse", "whatshot")}},
        {"ZADANIE9_4", {passThrough("mansion", "whatshot"), blaze(kWarehouse)}},
        {"ZADANIE9_5",
         {stopAt("bluff"), alights(kMisha), blaze(kMansion), ambush({1590, 3630}, {1615, 3540})}},
        // Last hope
        {"ZADANIE10_1", {stopAt("boiler"), people({kYegorych}, Gesture::Wave)}},
        {"ZADANIE10_2",
         {stopAt("sawmill", "power"), passenger(kMisha), props(Crate), props(Barrel, 2)}},
        {"ZADANIE10_3",
         {stopAt("mast", "settings_input_antenna"), people({kKatya, kZheka}, Gesture::Wave)}},
        {"ZADANIE10_4",
         {stopAt("boiler", "power"),
          people({kYegorych, {Grandmother, 1}, {Child, 1}}, Gesture::Cheer), alights(kMisha)}},
        // The final
        {"ZADANIE11_1",
         {stopAt("police", "local_police"), passenger(kOrlova), parked(Vehicle::Police)}},
        {"ZADANIE11_2",
         {stopAt("roadhouse"), people({{Bandit, 1}, {Bandit, 2}}),
          parked(Vehicle::Lorry, kTanker)}},
        {"ZADANIE11_3",
         {stopAt("square", "flag"), people({kKatya, kMisha, kZheka, kYegorych}, Gesture::Cheer),
          people({{Policeman, 0}, {Policeman, 2}}), alights(kOrlova), parked(Vehicle::Police),
          parked(Vehicle::Police), ambush({1731, 3310}, {1735, 3100})}},
    };
}

}  // namespace

// The first bar counts the clues of ZADANIE2_2, not anything in the step ZADANIE_2, whose name is
// closer to the bar's. Its total is fixed at 4; the second bar has 0, as no single total would fit
// both of its missions.
Setting winterSetting() {
    // The second bar serves two missions, with ten things to fetch and with three.
    return {steps(),
            {{"ZADANIE_2_UI", Counter::Boxes, {"Tracks found", "Следы найдены"}, "search", 4},
             {"ZADANIE_5_UI", Counter::Boxes, {"In the boot", "В багажнике"}, "archive", 0}}};
}

}  // namespace tamrin::story
