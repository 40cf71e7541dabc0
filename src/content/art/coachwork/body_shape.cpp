/*
 * Works out where a body's deck, flanks and wheels lie from the few measures in its shape.
 */
#include "content/art/coachwork/body_shape.h"

#include <algorithm>

namespace tamrin {
namespace {

/// 0 at `from` and before it, 1 at `to`.
float progress(float value, float from, float to) {
    // `to` may be the smaller, as on the way to the tail: both differences turn negative and the
    // share still runs from 0 to 1. The two must differ.
    return std::clamp((value - from) / (to - from), 0.0f, 1.0f);
}

}  // namespace

float BodyShape::deckY(float z) const {
    // Gentle at the screen and steeper towards the end: half way along, only 0.36 of the drop is
    // done.
    const auto fall = [](float t) { return t * (0.45f + 0.55f * t); };
    return beltY + (noseY - beltY) * fall(progress(z, windscreen.low, nose)) +
           (tailY - beltY) * fall(progress(z, rearScreen.low, tail));
}

float BodyShape::flankX(float y, float z) const {
    constexpr float kEndTaper = 0.035f;
    constexpr float kSillTuck = 0.06f;
    const float toEnd =
        std::max(progress(z, halfWheelbase * 0.6f, nose), progress(z, -halfWheelbase * 0.6f, tail));
    // Stays 0 down to 0.7 of the height from sill to crease; the tuck starts below that and is
    // deepest at the sill.
    const float below = progress(y, glm::mix(sillY, creaseY(), 0.7f), sillY);
    return halfWidth - kEndTaper * toEnd * toEnd - kSillTuck * below * below;
}

std::vector<float> BodyShape::axles() const {
    if (cabOnly) return {halfWheelbase};
    return {-halfWheelbase, halfWheelbase};
}

Vec3 BodyShape::wheelCentre(int wheel) const {
    return {wheel % 2 == 0 ? -halfTrack() : halfTrack(), wheelRadius,
            wheel < 2 ? halfWheelbase : -halfWheelbase};
}

}  // namespace tamrin
