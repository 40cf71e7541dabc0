// Where the back country's chapter plays.

#include "content/story/stage.h"

namespace tamrin::story {
namespace {

using enum Person;
using enum Scenery;

// The number tells apart extras of the same kind: Stepan and the professor are both Grandfather.
// The nameless people below use other pairs, such as {Man, 1} beside Mitya's {Man, 0}, so that
// nobody looks like a named character; keep new ones off these five pairs.
constexpr Extra kMitya{Man, 0}, kInga{Woman, 1}, kNyura{Grandmother, 0}, kStepan{Grandfather, 2},
    kProfessor{Grandfather, 4};

// Contains none of the named five, because Mitya and Inga are placed separately in the same step.
const std::vector<Extra> kCrowd{{Man, 1}, {Child, 2},       {Woman, 2},
                                {Man, 3}, {Grandmother, 1}, {Child, 0}};
// Shared by the two missions whose arches have no name of their own, the jumps and the mud.
const Words kArch{"Arch", "Арка"};

// One call of the honey round. The setting uses it four times, which must agree with the 4 goals
// of the honey gauge.
Piece honeyFor(const char* place) {
    return callAt(place, Call::FindOfFour, Item::HoneyJar, "edit");
}

// Mind the names: "ZADANIE_1" and "ZADANIE_2" are the two steps of the first mission, and only
// from the second mission on do they read mission, then step, so "ZADANIE_2_1" belongs to
// Photosession. Each passenger taken in one step alights in the next, and the pair has to stay
// complete. Within a step the order counts too: people are listed after the stop, call or
// besideCourse that they belong to.
std::vector<Step> steps() {
    return {
        // The Taxi Driver
        {"ZADANIE_1", {stopAt("petrol", "person"), passenger(kInga), props(Crate)}},
        {"ZADANIE_2", {stopAt("camp"), people({kMitya}, Gesture::Wave), alights(kInga)}},
        // Photosession
        {"ZADANIE_2_1",
         {course({{2925, 905}, {2690, 765}, {2480, 835}, {2410, 1000}}),
          arches(Banner::Camera, {"Photo spot", "Точка съёмки"}, "photo_camera"), dress("lookout"),
          people({kInga}, Gesture::Wave)}},
        // Excursion
        {"ZADANIE_3_1", {stopAt("stones", "person"), passenger(kNyura), passenger(kInga)}},
        {"ZADANIE_3_2",
         {course({{2290, 1300}, {2450, 1555}, {2790, 1550}, {3005, 1366}}),
          arches(Banner::Sight, {"Sight", "Достопримечательность"}, "visibility"), dress("chapel"),
          alights(kNyura), alights(kInga)}},
        // Off road is not a problem
        {"ZADANIE_4_1",
         {stopAt("logging", "person"), passenger(kStepan),
          parked(Vehicle::OffRoader, rgb(0x4a6238))}},
        {"ZADANIE_4_2",
         {stopAt("station"), people({{Doctor, 2}}, Gesture::Wave), alights(kStepan)}},
        // Ups and downs
        {"ZADANIE_5_1",
         {course({{2985, 810}, {3180, 843}, {3262, 770}, {3480, 710}, {3650, 714}}),
          arches(Banner::Jump, kArch, "flight_takeoff"), besideCourse(0.78f),
          people(kCrowd, Gesture::Cheer), besideCourse(0.99f),
          people({kMitya, kInga}, Gesture::Cheer)}},
        // Trusted friend
        {"ZADANIE_6_1",
         {course({{3672, 680}, {3680, 490}, {3500, 438}, {3318, 360}, {3310, 200}}),
          hoardings(20, Poster::GolfClub), besideCourse(1), people({kMitya}, Gesture::Cheer),
          people({{Worker, 1}, {Worker, 2}})}},
        // Home delivery
        {"ZADANIE_7_1",
         {stopAt("apiary", "local_florist"), people({kNyura}, Gesture::Wave), props(Crate, 2)}},
        {"ZADANIE_7_2",
         {honeyFor("humps"), people({{Man, 2}, {Child, 1}}, Gesture::Wave), honeyFor("marsh"),
          people({kStepan}), honeyFor("farm"), people({{Woman, 3}, {Worker}}, Gesture::Wave),
          honeyFor("hamlet"), people({{Grandmother, 3}, {Man, 1}, {Woman, 2}}, Gesture::Wave),
          people({{Grandfather, 3}})}},
        {"ZADANIE_7_3",
         {stopAt("petrol", "description"), people({kMitya}, Gesture::Wave), people({kInga})}},
        // Weekdays of the driver
        {"ZADANIE_8_1", {stopAt("pier", "person"), passenger(kStepan), props(Crate)}},
        {"ZADANIE_8_2",
         {stopAt("lodge"), people({{Man, 3}, {Worker, 1}}), alights(kStepan),
          parked(Vehicle::OffRoader, rgb(0x1a1c20))}},
        // Tourist
        {"ZADANIE_9_1", {stopAt("manor", "person"), passenger(kProfessor)}},
        {"ZADANIE_9_2", {stopAt("marsh"), people({kInga}, Gesture::Wave), alights(kProfessor)}},
        // Dirty flight
        {"ZADANIE_10_1",
         {course({{2298, 1170}, {2290, 760}, {2420, 559}, {2572, 390}}),
          arches(Banner::Mud, kArch, "flag"), besideCourse(0.99f),
          people({{Worker, 1}, {Worker, 2}, kStepan}), props(Excavator), props(Tractor)}},
        // Have a good trip
        {"ZADANIE_11_1",
         {stopAt("camp", "person"), passenger(kInga),
          people({kMitya, kNyura, kProfessor}, Gesture::Wave), people({kStepan})}},
        {"ZADANIE_11_2", {stopAt("petrol"), alights(kInga), parked(Vehicle::Van, rgb(0xf2c230))}},
    };
}

}  // namespace

// Here the number in a name is the mission's, so "ZADANIE_2_UI" goes with Photosession and not
// with the step "ZADANIE_2". Only missions with arches, boards or honey calls have a gauge; those
// made of plain stops have none. The Attention gauges leave out the goals, while 20 and 4 repeat
// what steps() puts into the world. All six name a counter, so addGauge gives them a CounterBar.
Setting secondSetting() {
    return {
        steps(),
        {{"ZADANIE_2_UI", Counter::Attention, {"Photos", "Снимки"}, "photo_camera"},
         {"ZADANIE_3_UI", Counter::Attention, {"Sights", "Достопримечательности"}, "visibility"},
         {"ZADANIE_5_UI", Counter::Attention, {"Stunts", "Трюки"}, "flight_takeoff"},
         {"ZADANIE_6_UI", Counter::Billboards, {"Billboards", "Щиты"}, "gps_fixed", 20},
         {"ZADANIE_7_UI", Counter::Boxes, {"Honey delivered", "Мёд доставлен"}, "edit", 4},
         {"ZADANIE_10_UI", Counter::Attention, {"Arches", "Арки"}, "flag"}}};
}

}  // namespace tamrin::story
