/*
 * Defines the five competitions as data, each with its own scene, save-key prefixes and
 * achievements, and writes a ladder's first-run state through those prefixes. The prefixes are
 * part of existing saves, so changing one would lose the medals and open levels stored under it.
 */
#include "data/ladders.h"

namespace tamrin {

// ladderOf() uses the Mode value as the index, so the entries must stay in the order of that enum.
const std::array<Ladder, 5> kLadders{{
    {Mode::Parking,
     "parking",
     kParkingScene,
     {"LEVEL"},
     {"PLACE"},
     {"_FIRST_1"},
     {achievement_novice_driver, achievement_parking_driver, achievement_amateur_parking,
      achievement_parking_master, achievement_best_parking_attendant, achievement_legend_parking}},
    {Mode::Racing,
     "racing",
     kRacingScene,
     {"RACE"},
     {"PLACE_RACE"},
     {"_FIRST_2"},
     {achievement_in_the_same_breath, achievement_enthusiast, achievement_unstoppable,
      achievement_the_winner, achievement_the_king_of_the_streets, achievement_legendary_racer}},
    {Mode::Drift,
     "drift",
     kDriftScene,
     {"DRIFT"},
     {"DRIFT_PLACE"},
     {"_FIRST_111"},
     {achievement_beginner_drifter, achievement_the_smoke_from_under_the_wheels,
      achievement_amateur_drifting, achievement_the_drift_master, achievement_champion_drift,
      achievement_the_legend_of_the_drifters}},
    {Mode::Drag,
     "drag",
     kDragScene,
     {"DRAG"},
     {"DRAG_PLACE"},
     {"_FIRST_112"},
     {achievement_dark_horse, achievement_night_rider, achievement_the_pedal_to_the_metal,
      achievement_street_champion, achievement_i_speed, achievement_legend_of_the_streets}},
    {Mode::Rally,
     "rally",
     kRallyScene,
     {"RALLY_RACE"},
     {"RALLY_PLACE_RACE"},
     {"_FIRST_1112"},
     {achievement_the_offroad_enthusiast, achievement_dirty_eight, achievement_master_offroad,
      achievement_conqueror_offroad, achievement_champion_offroad,
      achievement_the_legend_of_the_rally}},
}};

void Ladder::reset() const {
    for (int level = 1; level <= kLevelCount; ++level) {
        // With 12 levels in a tier, the remainder is 1 for levels 1, 13 and 25, which get 0 and
        // are open; the others get 1.
        locked[level].set(level % kLevelsPerTier == 1 ? 0 : 1);
        place[level].set(0);
    }
}

}  // namespace tamrin
