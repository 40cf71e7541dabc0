/*
 * Moves a walker by one frame's share of a velocity, using two ray casts in place of simulated
 * forces. The first looks ahead for an obstacle, the second down for ground to stand on.
 */
#include "platform/physics/character_controller.h"

#include "platform/physics/world.h"

namespace tamrin {
namespace {

constexpr float kStepHeight = 0.4f;      // m that it climbs without being stopped
constexpr float kFallSpeed = 9;          // m/s
constexpr float kSteepestCosine = 0.7f;  // of a slope that it walks up

}  // namespace

void CharacterController::simpleMove(Vec3 velocity) {
    if (!running()) return;
    Object& walker = object();
    Vec3 move = atHeight(planOf(velocity), 0) * frameTime();
    // The ray starts 0.4 m up, so lower steps pass beneath it, and reaches a radius beyond the
    // move because it starts at the capsule's axis.
    const auto obstacle = physics::raycast(
        {walker.position() + kUp * kStepHeight, unitOrZero(move)},
        glm::length(move) > 0 ? glm::length(move) + radius : 0, physics::kAllLayers, &walker);
    // Cancels the whole horizontal move; there is no sliding along a wall.
    if (obstacle && obstacle->normal.y < kSteepestCosine) move = Vec3{0};

    Vec3 position = walker.position() + move;
    const float fall = kFallSpeed * frameTime();
    const float headroom = std::max(height, 2 * kStepHeight);
    // Searches from above the head to a step and one frame's fall below the feet. At height 1.8
    // and 1/60 s that is 1.8 + 0.4 + 0.15 = 2.35 m.
    const auto ground = physics::findGround({position + kUp * headroom, -kUp},
                                            headroom + kStepHeight + fall, walker);
    position.y = ground ? ground->point.y : position.y - fall;
    walker.setPosition(position);
}

}  // namespace tamrin
