// Where the summer chapter plays.

#include "content/story/stage.h"

namespace tamrin::story {
namespace {

using enum Person;
using enum Scenery;

// These extras are named because the same people return in several steps and must stay
// recognisable: Borya rides in ZADANIE_1, gets out in ZADANIE_2 and waves in ZADANIE_4_1, each
// time as {Grandfather, 1}. Vera and the captain give no number, so theirs is whatever Extra
// defaults to.
constexpr Extra kBorya{Grandfather, 1}, kLena{Woman, 0}, kGran{Grandmother, 2}, kVera{Doctor},
    kCaptain{Policeman}, kKabanov{Man, 3}, kSpike{Bandit, 1};
// Parked in ZADANIE_1, ZADANIE_4_1 and ZADANIE_6_2, steps that also feature Borya, so one and the
// same van seems to follow him about. The vans in ZADANIE_10_1 and ZADANIE_13_3 spell out colours
// of their own.
constexpr Color kBoryasVan = rgb(0x4f8fc0);
// Used for both ends of ZADANIE_8_1, which keeps that run dead straight: x goes from 480 to 1920,
// 1440 units, while z stays put. ZADANIE_2_2 starts at the same {1920, 179} but heads for {170,
// 800}.
constexpr float kSouthHighway = 179;  // z

// The crowd cheers in ZADANIE_5_2 and again in ZADANIE_13_3, so a change here alters both scenes.
// A filled vector can't be constexpr; it is built during static initialisation, and steps()
// mustn't run before that.
const std::vector<Extra> kVoters{{Man, 1}, {Woman, 2}, {Grandmother, 1}, {Child, 3}, {Worker}};

// Every stop of ZADANIE_11_1 goes through here, so the four differ only in place. Their number has
// to agree with the target of 4 in the ZADANIE_11_2_UI row: add a fifth share() and that row needs
// a 5.
Piece share(const char* place) {
    return callAt(place, Call::Deliver, Item::MoneyBag, "attach_money");
}

// Order inside a step matters: people(), parked() and guard() are given no place, so only the
// piece before them ties them to one. In ZADANIE_8_1 the first two bandits follow
// besideCourse(0.35f) and the next group follows besideCourse(0.9f); swap those and the groups
// trade places. A speed is written more than once, as runUp(90), Banner::Ninety and the "90+"
// label, and must change in all of them. The hoardings, 12 and then 8, add up to the 20 in
// ZADANIE_6_2_UI.
std::vector<Step> steps() {
    return {
        // Bad start
        {"ZADANIE_1",
         {stopAt("filling_station", "person"), passenger(kBorya),
          parked(Vehicle::Van, kBoryasVan)}},
        {"ZADANIE_2",
         {stopAt("workshop"), alights(kBorya), people({{Policeman, 1}}), parked(Vehicle::Lorry),
          props(RoadBarrier, 3)}},
        // Shelter
        {"ZADANIE_1_1", {stopAt("church", "person"), passenger(kLena)}},
        {"ZADANIE_1_2",
         {stopAt("beryozovka"), people({kGran}, Gesture::Wave), alights(kLena),
          ambush({1000, 1230}, {1000, 1400})}},
        // With the wind
        {"ZADANIE_2_1", {stopAt("mast", "person"), passenger(kSpike), props(Crate, 2)}},
        {"ZADANIE_2_2",
         {course({{1920, kSouthHighway}, {170, 800}}),
          endToEnd(100, {"Highway, 100+ km/h", "Шоссе, 100+ км/ч"})}},
        // Speed trip
        {"ZADANIE_3_1", {stopAt("dachas", "person"), passenger(kVera), parked(Vehicle::Hatchback)}},
        {"ZADANIE_3_2",
         {stopAt("square"), alights(kVera), people({kKabanov, {Bandit, 2}}),
          parked(Vehicle::Bandit)}},
        // Nitrous oxide
        {"ZADANIE_4_1",
         {stopAt("cafe", "build"), people({kBorya}, Gesture::Wave),
          parked(Vehicle::Van, kBoryasVan), props(Barrel, 2)}},
        {"ZADANIE_4_2",
         {course({{870, 1733}, {170, 900}}), runUp(90),
          arches(Banner::Ninety, {"Gate, 90+ km/h", "Ворота, 90+ км/ч"}, "speed")}},
        // Election campaign
        {"ZADANIE_5_1",
         {stopAt("school", "description"),
          people({{Woman, 3}, {Child, 1}, {Child, 2}}, Gesture::Wave), props(Crate, 3)}},
        {"ZADANIE_5_2", {stopAt("zarechye"), people(kVoters, Gesture::Cheer), props(Flag, 2)}},
        // Collector: the first step is done at exactly twelve boards, and the second at twenty.
        {"ZADANIE_6_1",
         {course({{1245, 1160},
                  {1060, 1160},
                  {1000, 1120},
                  {960, 1030},
                  {870, 1100},
                  {870, 1230},
                  {985, 1290}}),
          hoardings(12, Poster::Candidate)}},
        {"ZADANIE_6_2",
         {course({{1000, 1305}, {1058, 1700}}), hoardings(8, Poster::Candidate), besideCourse(1),
          people({kBorya}, Gesture::Cheer), parked(Vehicle::Van, kBoryasVan)}},
        // Speed test
        {"ZADANIE_7_1",
         {course({{985, 649}, {600, 540}, {66, 380}}),
          pickups(Counter::Boxes, Item::ChequeredFlag, {"Flag", "Флажок"}, "flag"), besideCourse(1),
          people({kKabanov, kSpike}), parked(Vehicle::Bandit)}},
        // Dangerous way
        {"ZADANIE_8_1",
         {course({{480, kSouthHighway}, {1920, kSouthHighway}}), runUp(110),
          arches(Banner::HundredAndTen, {"Gate, 110+ km/h", "Ворота, 110+ км/ч"}, "speed"),
          besideCourse(0.35f), people({{Bandit, 2}}), parked(Vehicle::Bandit), besideCourse(0.9f),
          people({kSpike, {Bandit, 3}}), parked(Vehicle::Bandit)}},
        // Ambulance
        {"ZADANIE_9_0",
         {stopAt("zarechye", "local_hospital"), people({kVera}, Gesture::Wave),
          people({{Doctor, 1}}), parked(Vehicle::Ambulance)}},
        {"ZADANIE_9_1",
         {course({{1948, 870}, {1800, 1090}, {1440, 1160}}),
          pickups(Counter::Medicine, Item::MedicineCase, {"Medicine", "Лекарства"},
                  "local_hospital"),
          besideCourse(1), people({{Doctor, 1}}, Gesture::Wave), parked(Vehicle::Ambulance)}},
        // Robbery
        {"ZADANIE_10_1",
         {stopAt("bank", "account_balance"), passenger(kSpike),
          parked(Vehicle::Van, rgb(0xd8c48a))}},
        {"ZADANIE_10_2",
         {stopAt("ruin"), people({kKabanov, {Bandit, 2}}), alights(kSpike), parked(Vehicle::Bandit),
          ambush({1000, 1230}, {1000, 1400})}},
        // Gangster share
        {"ZADANIE_11_0",
         {stopAt("warehouses", "person"), passenger(kSpike),
          parked(Vehicle::Lorry, rgb(0x8c1218))}},
        {"ZADANIE_11_1",
         {share("works"), guard(), people({{Man, 2}}), share("market"), guard(),
          people({{Woman, 1}}), share("garages"), guard(), people({{Man, 4}}), share("beach"),
          guard(), people({{Policeman, 2}})}},
        // Revenge and the law
        {"ZADANIE_12_1",
         {course({{410, 1030}, {400, 1400}, {340, 1745}}),
          pickups(Counter::Evidence, Item::Folder, {"Folder", "Папка"}, "folder"),
          ambush({378, 1230}, {400, 1400})}},
        // Final
        {"ZADANIE_13_1", {stopAt("beryozovka", "person"), passenger(kLena), people({kGran})}},
        {"ZADANIE_13_2",
         {stopAt("police_post", "local_police"), passenger(kCaptain),
          parked(Vehicle::Lorry, rgb(0x3d7a4a))}},
        {"ZADANIE_13_3",
         {stopAt("square", "flag"), people({kVera, kBorya}, Gesture::Wave),
          people(kVoters, Gesture::Cheer), alights(kLena), alights(kCaptain),
          parked(Vehicle::Police), parked(Vehicle::Van, rgb(0x2c3a58)),
          ambush({330, 968}, {600, 1030})}},
    };
}

}  // namespace

// The counter in a row has to be the one its step gives to pickups(): Boxes, Medicine and Evidence
// each appear in both places. The row's id isn't simply the step's id with a suffix, as the flags
// of ZADANIE_7_1 are shown under ZADANIE_7_2_UI. The final number is a target where one is given,
// 20 boards or 4 shares; rows without it keep the default. Spike's row names no counter at all.
Setting summerSetting() {
    return {
        steps(),
        {{"ZADANIE_2_2_UI", {}, {"Spike's terror", "Ужас Штыря"}, "sentiment_very_dissatisfied", 0},
         {"ZADANIE_4_2_UI",
          Counter::Attention,
          {"Gates at 90+ km/h", "Ворота на 90+ км/ч"},
          "speed"},
         {"ZADANIE_6_2_UI", Counter::Billboards, {"Billboards", "Щиты"}, "gps_fixed", 20},
         {"ZADANIE_7_2_UI", Counter::Boxes, {"Flags", "Флажки"}, "flag"},
         {"ZADANIE_8_2_UI",
          Counter::Attention,
          {"Gates at 110+ km/h", "Ворота на 110+ км/ч"},
          "speed"},
         {"ZADANIE_9_2_UI", Counter::Medicine, {"Medicine", "Лекарства"}, "local_hospital"},
         {"ZADANIE_11_2_UI",
          Counter::Deliveries,
          {"Shares delivered", "Доли развезены"},
          "attach_money",
          4},
         {"ZADANIE_12_2_UI", Counter::Evidence, {"Evidence", "Улики"}, "folder"}}};
}

}  // namespace tamrin::story
