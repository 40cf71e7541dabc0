/*
 * Moves, turns and sounds the scenery through components that work independently of one another.
 * Most act a little in each frame; the measuring of the distance to the car is spread over many
 * frames, and collision pairs are set up once at the start.
 */
#include "world/ambient.h"

#include "data/tags.h"
#include "platform/device/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"

namespace tamrin {
namespace {

constexpr float kTurnRange = 110, kBaseRange = 250;  // metres

}  // namespace

void LOOK_AT2::onFirstFrame() {
    PLAYER = findTagged(kPlayerTag);
    object().setLocalRotation(yaw(static_cast<float>(chance().integer(0, 360))));
    hide(BASE);
    if (PLAYER) posCam = PLAYER->position() - object().position();
}

void LOOK_AT2::onFrame() {
    if (!PLAYER) return setEnabled(false);
    // Measured seldom, while the turn below runs in each frame towards the last direction stored.
    // Until the first measurement distance is 0, which counts as near.
    if (everyNthFrame(100)) {
        const Vec3 toCar = PLAYER->position() - object().position();
        distance = glm::length(toCar);
        setShown(BASE, distance < kBaseRange);
        if (distance < kTurnRange) posCam = toCar;
    }
    if (distance < kTurnRange)
        object().setRotation(slerpRotation(object().rotation(), yaw(headingOf(-planOf(posCam))),
                                           frameTime() * turnSpeed));
}

void rotate::onFrame() {
    // Multiplying from the left turns about the world's axes; sam2 multiplies from the right,
    // about its own. Normalizing keeps rounding errors from piling up.
    object().setRotation(glm::normalize(euler(rotation * frameTime()) * object().rotation()));
}

void sam2::onFrame() {
    object().setLocalRotation(glm::normalize(object().localRotation() * yaw(0.2f)));
}

void Crossing::onFirstFrame() {
    if (course_.startsWherePlaced) start_pos = object().position();
}

void Crossing::onLateFrame() {
    object().setPosition(object().position() + course_.velocity * frameTime());
    const bool local = SNOW_ && course_.winterEndIsLocal;
    const Vec3 end(SNOW_ ? course_.winterEnd : course_.end);
    const Vec3 at = local ? object().localPosition() : object().position();
    // end fills all three coordinates, so the velocity must lie along one axis for the others to
    // drop out. Its sign settles which side is past the end: sam at x = 2101 gives 1 * 22 > 0, and
    // sam1 at z = 0 gives -1 * -22 > 0.
    if (glm::dot(at - end, course_.velocity) > 0) object().setPosition(start_pos);
}

void TRACK_SELECT::onEnable() {
    if (CLIPS.empty()) return;
    AudioSource& source = *object().get<AudioSource>();
    source.clip = chance().pick(CLIPS);
    source.play();
}

void screeam_timer::onFirstFrame() { audio::playOneShot(scram); }

void screeam_timer::onLateFrame() {
    timer += frameTime() + static_cast<float>(chance().integer(-1, 3));
    if (timer <= 800) return;
    audio::playOneShot(scram);
    timer = 0;
}

void CameraMove::onFrame() {
    object().setPosition(object().position() + object().rotation() * Vec3(input::horizontalAxis(),
                                                                          0,
                                                                          input::verticalAxis()));
}

void IgnoreCollisions::onFirstFrame() {
    auto* own = object().get<Collider>();
    for (const Ref<Collider>& other : ignoreCollisionWith)
        if (own && other) physics::ignoreCollision(*own, *other);
}

}  // namespace tamrin
