#include "vehicle/cameras.h"

#include "data/blackboard.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/terrain.h"
#include "platform/scene/scene.h"
#include "vehicle/camera_manager.h"

namespace tamrin {
namespace {

constexpr float kJump = 12;               // m in one frame: the car was put somewhere else
constexpr float kGroundClearance = 1.1f;  // m, so that a hillside does not cut the picture
constexpr float kMostRoll = 10;           // degrees

Vec3 velocityOf(const Object& car) {
    const auto* body = car.get<RigidBody>();
    return body ? body->velocity() : Vec3{0};
}

/// The follower's rates are all given for three times the speed in m/s.
float paceOf(const Object& car) { return glm::length(velocityOf(car)) * 3; }

float clearOfGround(Vec3 point) {
    const Terrain* terrain = activeTerrain();
    if (!terrain) return point.y;
    const float ground = terrain->object().position().y + terrain->sampleHeight(point);
    return std::max(point.y, ground + kGroundClearance);
}

}  // namespace

void VHCCarCamera::onFirstFrame() { shared.look.ANGLE = 0; }

void VHCCarCamera::onFrame() {
    if (!playerCar) return;
    const Object& car = *playerCar;
    const Vec3 target = car.position();
    const bool jumped = !lastCarPosition_ || glm::distance(*lastCarPosition_, target) > kJump;
    lastCarPosition_ = target;

    const bool reversing = car.directionToLocal(velocityOf(car)).z * 3 < -10;
    const float wantedYaw = headingOf(planOf(car.forward())) + (reversing ? 180 : 0);
    if (useSmoothRotation) rotationDamping = lerp(0, 3, paceOf(car) / 40);
    float heading = jumped ? wantedYaw : object().eulerAngles().y;
    if (shared.look.ANGLE < 0.1f)
        heading = lerpAngle(heading, wantedYaw, rotationDamping * frameTime());

    const float wantedHeight = target.y + height + lerp(-1, 0, paceOf(car) / 20);
    const float y =
        lerp(object().position().y, wantedHeight, jumped ? 1 : heightDamping * frameTime());
    Vec3 position = atHeight(planOf(target) - directionOf(heading) * distance, y);
    position.y = clearOfGround(position);
    const float pitch = degrees(std::atan2(position.y - target.y - heightOffset, distance));
    object().setPose(position, euler(pitch, heading, clamp(tiltAngle, -kMostRoll, kMostRoll)));
}

void VHCCarCamera::onLateFrame() {
    if (!playerCar) return;
    const float sideways = playerCar->directionToLocal(velocityOf(*playerCar)).x;
    tiltAngle = lerp(tiltAngle, clamp(-sideways, -35, 35), 2 * frameTime());
    object().get<Camera>()->fieldOfView = lerp(minimumFOV, maximumFOV, paceOf(*playerCar) / 150);
}

void VHCCarCameraConfig::apply(VHCCarCamera& follower) const {
    follower.distance = distance;
    follower.height = height;
}

void VHCCarCameraConfig::onEnable() {
    if (auto* follower = find<VHCCarCamera>()) apply(*follower);
}

void VHCMainFixedCam::setTracking(VHCCamManager* manager, Ref<Object> car) {
    switcher = manager;
    player = std::move(car);
}

void VHCMainFixedCam::onFrame() {
    if (!switcher || !player) return;
    const Object* best = nullptr;
    float bestShare = 1;  // of the place's range
    for (const Object* place : object().children()) {
        const auto* child = place->get<VHCChildFixedCam>();
        if (!child) continue;
        const float share = glm::distance(place->position(), player->position()) / child->distance;
        if (share > bestShare) continue;
        best = place;
        bestShare = share;
    }
    if (!best) return switcher->returnToChase();

    Object& camera = switcher->object();
    camera.setPosition(best->position());
    camera.lookAt(player->position() + kUp * 0.7f);
    float& fieldOfView = camera.get<Camera>()->fieldOfView;
    fieldOfView = lerp(fieldOfView, lerp(maximumFOV, minimumFOV, 2 * bestShare), 3 * frameTime());
}

}  // namespace tamrin
