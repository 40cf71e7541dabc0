#pragma once

#include <vector>

#include "platform/core/math.h"

namespace tamrin {

/// An edge that leans: its z at the belt line and at the roof.
struct Lean {
    float low;
    float high;
    float at(float share) const { return low + (high - low) * share; }
};

struct SideWindow {
    Lean rear;
    Lean front;
};

enum class LampStyle { Oblong, Round };

/// The measures of a car's body, in metres. The origin is on the road, midway between the axles; +z
/// is forward.
struct BodyShape {
    float nose;  ///< z of the front panel
    float tail;  ///< z of the rear panel
    float halfWidth;
    float halfWheelbase;
    float wheelRadius;
    float sillY;
    float beltY;  ///< where the windows start
    float noseY;  ///< the bonnet's front edge
    float tailY;  ///< the boot's rear edge
    float roofY;
    float roofHalfWidth;
    Lean windscreen;  ///< at its pillars
    Lean rearScreen;
    std::vector<SideWindow> windows;  ///< from the back
    std::vector<float> doorEdges;     ///< z, from the back
    LampStyle lamps = LampStyle::Oblong;
    bool cabOnly = false;  ///< a lorry's: the body ends ahead of the rear axle

    float archRadius() const { return wheelRadius + 0.06f; }
    float halfTrack() const { return halfWidth - 0.13f; }
    /// The z of the axles that the body has arches for, from the back.
    std::vector<float> axles() const;
    /// The fold that runs the length of each flank.
    float creaseY() const { return beltY - 0.145f; }
    float bumperY() const { return sillY + 0.22f; }
    /// An estate or a van, whose back goes up to the roof.
    bool tallBack() const { return rearScreen.low - tail < 0.4f; }
    /// The top of the bonnet, doors or boot at their outer edge.
    float deckY(float z) const;
    /// How far the flank is from the centre line.
    float flankX(float y, float z) const;
    /// Front left, front right, rear left, rear right.
    Vec3 wheelCentre(int wheel) const;
};

/// `Fine` is for the car that the camera follows; `Plain` takes a sixth of the triangles.
enum class Finish { Fine, Plain };

}  // namespace tamrin
