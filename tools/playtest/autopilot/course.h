#pragma once

#include "playtest/autopilot/roaming.h"

namespace tamrin {

/// A line across a map, with the speed that its ground allows.
class Course {
public:
    Course(const MapPlan& plan, const std::vector<Vec3>& points, const Errand& errand);

    float capKmhAt(float along) const;
    float gripAt(float along) const { return stretches_[indexAt(along)].grip; }

    Polyline line;

private:
    struct Stretch {
        float kmh, grip;
    };
    size_t indexAt(float along) const;

    std::vector<Stretch> stretches_;  ///< one for each point of the line
};

/// From a car's position onto the start of a line, across country if that is not close by.
std::vector<Vec3> joining(const MapPlan& plan, Vec2 from, const Polyline& line, float along = 0);
/// From a car to any point: by road as far as roads help, and the rest across country.
std::vector<Vec3> wayTo(const MapPlan& plan, Vec2 from, Vec2 facing, Vec2 goal, bool byRoad);

}  // namespace tamrin
