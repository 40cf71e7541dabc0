#pragma once

// What only the missions put into the world.

#include "content/art/scenery/catalogue.h"

namespace tamrin::story {

enum class Item { ChequeredFlag, MedicineCase, Folder, FuelCan, HoneyJar, MoneyBag, Magnifier };

/// About a metre and a half across, and centred on its origin.
const SceneryModel& itemModel(Item item);

enum class Poster { Candidate, GolfClub };

inline const Vec3 kHoardingSize{2.8f, 2.7f, 0.3f};
/// A poster on two legs, with the same picture on both sides.
const SceneryModel& hoardingModel(Poster poster);

enum class Banner { Ninety, HundredAndTen, Camera, Sight, Jump, Mud };

inline constexpr float kArchHeight = 7;
/// Draws an arch that spans `width` metres along the object's x.
void addArch(Object& object, Banner banner, float width);

}  // namespace tamrin::story
