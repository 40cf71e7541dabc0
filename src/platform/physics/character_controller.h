#pragma once

#include "platform/physics/collider.h"

namespace tamrin {

/// A solid capsule that stands on its object's origin and is walked, not pushed.
class CharacterController : public CapsuleCollider {
public:
    CharacterController(float r, float h) : CapsuleCollider(r, h, Vec3{0, h / 2, 0}) {}

    /// Walks for one frame at that velocity (m/s), kept on the ground and stopped by obstacles.
    void simpleMove(Vec3 velocity);
};

}  // namespace tamrin
