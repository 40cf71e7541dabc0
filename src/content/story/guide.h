#pragma once

#include "content/maps/kit/shapes.h"
#include "data/words.h"
#include "platform/scene/scene.h"

namespace tamrin {

class WaypointMarker;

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

    /// The goal after the one last reached, and at the end those that were missed. Null if there
    /// is none.
    const Goal* next() const;

    void onLateFrame() override;

private:
    void moveOn();

    std::size_t current_ = 0;
    std::vector<bool> reached_;
};

}  // namespace tamrin
