#pragma once

#include "data/tags.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace tamrin {

/// A collider with the player's tag, far from everything, to be handed to trigger calls.
inline Collider& addPlayerCollider() {
    Object& car = Object::create("Player");
    car.tag = kPlayerTag;
    car.setPosition({0, -500, 0});
    return car.add<BoxCollider>(Vec3(1));
}

inline Object& addMainCamera() { return Object::create("Camera").add<Camera>().object(); }

}  // namespace tamrin
