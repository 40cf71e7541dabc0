#pragma once

#include <optional>

#include "platform/physics/collider.h"

namespace tamrin::physics {

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;

struct RayHit {
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
    Collider* collider = nullptr;
};

/// The nearest solid collider on those layers that is not under `ignored`. Triggers are never hit.
std::optional<RayHit> raycast(const Ray& ray, float length, LayerMask layers = kAllLayers,
                              const Object* ignored = nullptr);
/// The solid colliders that reach into a box.
std::vector<Collider*> overlapBox(Vec3 centre, Vec3 size, Quat rotation = kNoRotation);
void ignoreCollision(Collider& a, Collider& b);

// For the engine's loop.

/// Before a frame's physics steps: gives the objects their bodies' true poses back.
void beginSteps();
/// One step of kPhysicsStep, then its contact events.
void step();
/// After a frame's physics steps: poses the objects that share of a step past the previous step.
void interpolate(float share);

}  // namespace tamrin::physics
