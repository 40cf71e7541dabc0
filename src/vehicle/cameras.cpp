#include "vehicle/cameras.h"

#include "data/blackboard.h"
#include "data/tags.h"
#include "platform/physics/physics.h"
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
constexpr float kBoughReach =
    3.2f;                           // m from its trunk that a spruce spreads at the camera's height
constexpr float kLeastRoom = 3.5f;  // m from the car, nearer than which the car fills the view
constexpr float kEasingOut = 2;     // m a second at which the camera goes back out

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

/// How far from `look` the camera can be on the way to `wanted` and stay out of the trees' boughs.
/// The sight line and a line to either side of it are tried against the trunks.
float roomAmongTrees(const Object& car, Vec3 look, Vec3 wanted) {
    const float length = glm::distance(look, wanted);
    if (length < kLeastRoom) return length;
    const Vec3 direction = (wanted - look) / length;
    const Vec3 aside = glm::normalize(glm::cross(direction, kUp)) * (kBoughReach * 0.7f);
    float room = length;
    for (const Vec3 offset : {Vec3{0}, aside, -aside}) {
        const Vec3 way = wanted + offset - look;
        const float reach = glm::length(way);
        const auto hit =
            physics::raycast({look, way / reach}, reach + kBoughReach, 1u << kTreeLayer, &car);
        if (hit) room = std::min(room, (hit->distance - kBoughReach) * length / reach);
    }
    return room;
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
    const Vec3 look = target + kUp * heightOffset;
    const auto placedAt = [&](float yaw) {
        return atHeight(planOf(target) - directionOf(yaw) * distance, y);
    };
    Vec3 position = placedAt(heading);
    float room = roomAmongTrees(car, look, position);
    // A view that would swing into a tree stays where it is.
    if (room < kLeastRoom && !jumped) {
        heading = object().eulerAngles().y;
        position = placedAt(heading);
        room = roomAmongTrees(car, look, position);
    }
    // In before a tree, the nearer the sooner, and eased back out once past it.
    room = std::max(room, kLeastRoom);
    room_ = jumped || !room_ ? room : std::min(room, *room_ + kEasingOut * frameTime());
    position = look + (position - look) * (*room_ / std::max(glm::distance(look, position), 1e-3f));
    position.y = clearOfGround(position);
    const float pitch = degrees(std::atan2(position.y - target.y - heightOffset,
                                           std::max(glm::length(planOf(position - target)), 1.f)));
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
