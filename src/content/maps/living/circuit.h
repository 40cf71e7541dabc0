#pragma once

#include <functional>

#include "content/maps/kit/plan.h"

namespace tamrin {

/// Paved, and more than the way to a yard.
bool isMainRoad(const RoadLink& link);

/// A closed drive that takes in every wanted link that lies on a loop, and never turns round. It
/// starts and ends in the middle of a link. Empty if there is no loop.
Route circuitOver(const RoadNetwork& roads, const std::function<bool(const RoadLink&)>& wanted);
Route reversed(Route route);

/// A place beside which something may stand, as met by a driver.
struct Wayside {
    const RoadLink* link;
    float along;
    bool forwards;

    Vec2 direction() const { return link->line.directionAt(along) * (forwards ? 1.0f : -1.0f); }
    float heading() const { return headingOf(direction()); }
    /// To the driver's right of the centre line.
    Vec2 beside(float offset) const {
        return link->line.beside(along, forwards ? offset : -offset);
    }
    /// To the driver's right of the pavement or shoulder.
    Vec2 offRoad(float metres) const {
        return beside(standardOf(link->kind).outerWidth() + metres);
    }
    Vec3 onRoad(float offset) const { return atHeight(beside(offset), link->line.at(along).y); }
    Wayside ahead(float metres) const {
        return {link, along + (forwards ? metres : -metres), forwards};
    }
};

/// Every `spacing` metres along both sides of every link, and `margin` from its junctions.
std::vector<Wayside> waysides(const RoadNetwork& roads, float spacing, float margin);

}  // namespace tamrin
