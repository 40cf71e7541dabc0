/*
 * Holds the story of the second map as data: eleven missions, each a chain of messages whose rows
 * say what brings a message up, what its button does and which objects appear or go. The table is
 * built on the first call of secondChapter() and the same object is returned from then on. Rows
 * and counter checks are tied together only by names, so a step must be spelled alike where it is
 * shown, awaited and checked.
 */
#include "data/chapters/chapter.h"

namespace tamrin::story {
namespace {

// Percent of progress per mission: one at kFirst, eight at kLater and two at kLast make 0.9144 +
// 2.984 + 1.492 = 5.3904 for the chapter, a sum that changes with any mission added or dropped.
constexpr float kFirst = 0.9144f, kLater = 0.373f, kLast = 0.746f;
// Already contains kOk and kBuzz through kNod, besides the car door, the second stinger and the
// hidden title.
constexpr unsigned kGetIn = kSetOff | kDoorAndNod;

// In the first mission the offer brings up ZADANIE_1_SMS, and its button shows ZADANIE_1.
// Finishing that step brings up ZADANIE_2_SMS, whose arrival already shows ZADANIE_2, the step
// that the third message waits for; the last button ends the mission.
std::vector<Mission> missions() {
    // Position matters: a mission's place, counted from 1, picks its key in missionsDone(), so an
    // insertion or swap would match saved progress with other missions. A bar such as ZADANIE_2_UI
    // stays a separate object from the step and needs a later row that hides it.
    return {
        {{"The Taxi Driver", "Таксист"},
         achievement_the_taxi_driver,
         kFirst,
         {{"ZADANIE_1_SMS", offer(), button("ACTIVE_ZADANIE_1", kOk).shows("ZADANIE_1")},
          {"ZADANIE_2_SMS", hold("ZADANIE_1", kComplete).shows("ZADANIE_2"),
           button("CLOSE_ZADANIE_2", kGetIn)},
          {"ZADANIE_3_SMS", done("ZADANIE_2", kArrived), button("CLOSE_ZADANIE_3", kDoorAndNod)}}},
        {{"Photosession", "Фотосессия"},
         achievement_photoshoot,
         kLater,
         {{"ZADANIE_2_1_SMS", offer(),
           button("ACTIVE_ZADANIE_2_1", kOk).shows("ZADANIE_2_1", "ZADANIE_2_UI")},
          {"ZADANIE_2_2_SMS", done("ZADANIE_2_1", kArrived),
           button("CLOSE_ZADANIE_2_2", kNod | kHideTitle).hides("ZADANIE_2_UI")}}},
        {{"Excursion", "Экскурсия"},
         achievement_excursion,
         kLater,
         {{"ZADANIE_3_1_SMS", offer(), button("ACTIVE_ZADANIE_3_1", kOk).shows("ZADANIE_3_1")},
          {"ZADANIE_3_2_SMS", hold("ZADANIE_3_1", kComplete).shows("ZADANIE_3_2"),
           button("CLOSE_ZADANIE_3_1", kGetIn).shows("ZADANIE_3_UI")},
          {"ZADANIE_3_3_SMS", done("ZADANIE_3_2", kArrived),
           button("CLOSE_ZADANIE_3_2", kDoorAndNod).hides("ZADANIE_3_UI")}}},
        {{"Off road is not a problem", "Бездорожье не проблема"},
         achievement_offroad_no_problem,
         kLater,
         {{"ZADANIE_4_1_SMS", offer(), button("ACTIVE_ZADANIE_4_1", kOk).shows("ZADANIE_4_1")},
          {"ZADANIE_4_2_SMS", hold("ZADANIE_4_1", kComplete).shows("ZADANIE_4_2"),
           button("CLOSE_ZADANIE_4_2", kGetIn)},
          {"ZADANIE_4_3_SMS", done("ZADANIE_4_2", kArrived),
           button("CLOSE_ZADANIE_4_3", kDoorAndNod)}}},
        {{"Ups and downs", "Взлеты и падения"},
         achievement_the_ups_and_downs,
         kLater,
         {{"ZADANIE_5_1_SMS", offer(),
           button("ACTIVE_ZADANIE_5_1", kOk).shows("ZADANIE_5_1", "ZADANIE_5_UI")},
          {"ZADANIE_5_2_SMS", done("ZADANIE_5_1", kArrived),
           button("CLOSE_ZADANIE_5_2", kNod | kHideTitle).hides("ZADANIE_5_UI")}}},
        {{"Trusted friend", "Надежный друг"},
         achievement_a_reliable_friend,
         kLater,
         {{"ZADANIE_6_1_SMS", offer(),
           button("ACTIVE_ZADANIE_6_1", kOk).shows("ZADANIE_6_1", "ZADANIE_6_UI")},
          {"ZADANIE_6_2_SMS", done("ZADANIE_6_1", kArrived),
           button("CLOSE_ZADANIE_6_2", kNod | kHideTitle).hides("ZADANIE_6_UI")}}},
        {{"Home delivery", "С доставкой на дом"},
         achievement_with_home_delivery,
         kLater,
         {{"ZADANIE_7_1_SMS", offer(), button("ACTIVE_ZADANIE_7_1", kOk).shows("ZADANIE_7_1")},
          // The billboards of the mission before have filled the box counter too.
          {"ZADANIE_7_2_SMS", hold("ZADANIE_7_1", kComplete | kEmptyBoxes).shows("ZADANIE_7_2"),
           button("CLOSE_ZADANIE_7_2", kSetOff | kNod).shows("ZADANIE_7_UI")},
          {"ZADANIE_7_3_SMS", hold("ZADANIE_7_2", kComplete).shows("ZADANIE_7_3"),
           button("ACTIVE_ZADANIE_7_2", kOk).shows("ZADANIE_7_3").hides("ZADANIE_7_UI")},
          {"ZADANIE_7_4_SMS", hold("ZADANIE_7_3", kComplete),
           button("CLOSE_ZADANIE_7_3", kNod).hides("ZADANIE_7_UI")}}},
        {{"Weekdays of the driver", "Будни водителя"},
         achievement_everyday_driver,
         kLater,
         {{"ZADANIE_8_1_SMS", offer(), button("ACTIVE_ZADANIE_8_1", kOk).shows("ZADANIE_8_1")},
          {"ZADANIE_8_2_SMS", hold("ZADANIE_8_1", kComplete).shows("ZADANIE_8_2"),
           button("CLOSE_ZADANIE_8_2", kGetIn)},
          {"ZADANIE_8_3_SMS", hold("ZADANIE_8_2", kComplete),
           button("CLOSE_ZADANIE_8_3", kDoorAndNod)}}},
        {{"Tourist", "Турист"},
         achievement_tourist,
         kLater,
         {{"ZADANIE_9_1_SMS", offer(), button("ACTIVE_ZADANIE_9_1", kOk).shows("ZADANIE_9_1")},
          {"ZADANIE_9_2_SMS", done("ZADANIE_9_1", kMusic1 | kNoFlash),
           button("ACTIVE_ZADANIE_9_2", kCarDoor | kOk | kHideTitle).shows("ZADANIE_9_2")},
          {"ZADANIE_9_3_SMS", done("ZADANIE_9_2", kArrived), button("CLOSE_ZADANIE_9_3", kNod)}}},
        {{"Dirty flight", "Грязный полет"},
         achievement_dirty_flight,
         kLast,
         {{"ZADANIE_10_1_SMS", offer(),
           button("ACTIVE_ZADANIE_10_1", kOk).shows("ZADANIE_10_1", "ZADANIE_10_UI")},
          {"ZADANIE_10_2_SMS", done("ZADANIE_10_1", kArrived),
           button("CLOSE_ZADANIE_10_2", kNod | kHideTitle).hides("ZADANIE_10_UI")}}},
        {{"Have a good trip", "Счастливого пути"},
         achievement_happy_journey,
         kLast,
         {{"ZADANIE_11_1_SMS", offer(), button("ACTIVE_ZADANIE_11_1", kOk).shows("ZADANIE_11_1")},
          {"ZADANIE_11_2_SMS", hold("ZADANIE_11_1", kComplete).shows("ZADANIE_11_2"),
           button("CLOSE_ZADANIE_11_1", kGetIn)},
          {"ZADANIE_11_3_SMS", done("ZADANIE_11_2", kArrived),
           button("CLOSE_ZADANIE_11_2", kDoorAndNod)}}},
    };
}

}  // namespace

const Chapter& secondChapter() {
    // None of these checks has an upper bound, so each finishes a step. Attention applies to any
    // step, from above 0.95; the other two keep the default 0.99 and need their own step shown. A
    // box counter still full when ZADANIE_7_2 appears would pass its check without a single box,
    // hence kEmptyBoxes on that arrival.
    static const Chapter chapter{.map = kSecondMap,
                                 .keys = keys::ZADANIE2,
                                 .inStrictOrder = true,
                                 .hasMiniGames = false,
                                 .checks = {{Counter::Attention, {}, 0.95f},
                                            {Counter::Billboards, "ZADANIE_6_1"},
                                            {Counter::Boxes, "ZADANIE_7_2"}},
                                 .missions = missions()};
    return chapter;
}

}  // namespace tamrin::story
