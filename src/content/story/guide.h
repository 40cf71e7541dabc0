#pragma once

#include "content/maps/kit/shapes.h"
#include "data/words.h"
#include "platform/scene/scene.h"

namespace tamrin {

class WaypointMarker;
struct RoadNetwork;

/// On a mission's step: keeps one marker on whichever of its goals comes next.
class Guide : public Component {
public:
    struct Goal {
        Ref<Object> object;  ///< it is reached when this is gone
        Words label;
        std::string icon;
        bool needsStop = false;
        float along = 0;  ///< metres along the course
        /// Above 0 it only shows the way, and is left behind within this many metres.
        float passedWithin = 0;
    };

    WIRE(Object, hud);  ///< the marker is seen only while this is
    WIRE(Object, car);
    WIRE(WaypointMarker, marker);
    std::vector<Goal> goals;  ///< in the order of driving
    Polyline course;          ///< the line through them, where they lie along a road
    float leastKmh = 0;       ///< what the course must be driven at
    std::function<bool()> applies = [] { return true; };
    /// Where set, a far goal is shown along the quickest way there by road, so that the marker
    /// leads round the fields, woods and walls that lie on the straight line.
    const RoadNetwork* roads = nullptr;

    /// The goal after the one last reached, and at the end those that were missed. Null if there
    /// is none.
    const Goal* next() const;

    void onLateFrame() override;

private:
    void moveOn();
    /// Where the marker stands for that goal, and the distance that it shows.
    std::pair<Vec3, float> signpost(const Goal& goal);

    Polyline way_;  ///< by road to the goal that the marker shows
    const Goal* wayTo_ = nullptr;
    float offWayWhenRouted_ = 0;  ///< metres

    std::size_t current_ = 0;
    std::vector<bool> reached_;
};

}  // namespace tamrin
