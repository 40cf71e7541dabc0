/*
 * Runs an animal's cycle of walking to a random spot near home, idling there and setting off
 * again. The late step drives this cycle, and now and then puts the animal back on the terrain. A
 * fast hit by the player's car ends it for good. ANIMAL_CONTROL switches the wandering, animator
 * and character controller together by distance.
 */
#include "world/animals/wandering.h"

#include "data/blackboard.h"
#include "data/tags.h"
#include "platform/physics/character_controller.h"
#include "platform/render/terrain.h"
#include "platform/scene/scene.h"
#include "services/vibration.h"

namespace tamrin {
namespace {

constexpr float kDeadlySpeed = 30;  // km/h
constexpr float kArrived = 0.1f;    // metres
constexpr float kFadeSeconds = 0.2f;
constexpr float kWinterTerrainY = -9.1f;  // terrain heights count from the terrain's origin

}  // namespace

void WanderBehavior::onFirstFrame() {
    // Home is where the animal stands now, and each destination is drawn around it, so it does not
    // drift away.
    basePosition = planOf(object().position());
    ChooseNextDestination();
    currentState = Moving;
    object().get<Animator>()->play(wanderWalkAnimation);
}

void WanderBehavior::ChooseNextDestination() {
    currentDestination = basePosition + chance().insideUnitCircle() * wanderRadius;
}

void WanderBehavior::PlayRandomIdleAnimation() {
    if (!wanderIdleAnimationList.empty()) fadeTo(chance().pick(wanderIdleAnimationList));
}

void WanderBehavior::onLateFrame() {
    // walk() keeps the height unchanged, so slopes are followed only at these corrections.
    if (everyNthFrame(40)) keepOnGround();
    if (currentState == Moving) return walk();
    pauseTimeout -= frameTime();
    if (pauseTimeout > 0) return;
    ChooseNextDestination();
    currentState = Moving;
    fadeTo(wanderWalkAnimation);
}

void WanderBehavior::keepOnGround() {
    const Terrain* terrain = activeTerrain();
    if (!terrain) return;
    const Vec3 at = object().position();
    const float origin = shared.LOCATION_MANAGER.CURRENT_MAP == kWinterMap ? kWinterTerrainY : 0;
    object().setPosition({at.x, terrain->sampleHeight(at) + origin, at.z});
}

void WanderBehavior::walk() {
    const Vec3 at = object().position();
    const Vec2 way = currentDestination - planOf(at);
    const float heading = headingOf(way), left = glm::length(way);
    // Capped at the way left, so a long frame cannot overshoot. With 0.12 m left and a step of
    // 0.03, 0.09 remains, which counts as arrived.
    const float step = std::min(speed * frameTime(), left);
    object().setPose(at + atHeight(directionOf(heading) * step, 0), yaw(heading));
    if (left - step >= kArrived) return;
    pauseTimeout = chance().real(wanderPauseTimeMin, wanderPauseTimeMax);
    currentState = Pausing;
    PlayRandomIdleAnimation();
}

void WanderBehavior::onTriggerEnter(Collider& other) {
    if (!isPlayer(other) || playerSpeed() <= kDeadlySpeed) return;
    vibrate(100, 2);
    audio::playOneShot(SND);
    fadeTo(DEATH_ANIM);
    // With the controller and the trigger off, the body no longer blocks the way or takes a second
    // hit. The animator stays on to play the death clip.
    object().get<CharacterController>()->setEnabled(false);
    object().get<BoxCollider>()->setEnabled(false);
    // Left on, it would enable the wandering and the controller again at its next check in range,
    // and the dead animal would walk.
    if (auto* control = object().get<ANIMAL_CONTROL>()) control->setEnabled(false);
    setEnabled(false);
}

void WanderBehavior::fadeTo(const AnimationClipPtr& clip) {
    object().get<Animator>()->crossFade(clip, kFadeSeconds);
}

// The animal stands still until the first distance check in range.
void ANIMAL_CONTROL::onCreate() { object().get<WanderBehavior>()->setEnabled(false); }

void ANIMAL_CONTROL::setInRange(bool inRange) {
    object().get<WanderBehavior>()->setEnabled(inRange);
    object().get<Animator>()->setEnabled(inRange);
    object().get<CharacterController>()->setEnabled(inRange);
}

void cow_distance::setInRange(bool inRange) { object().get<AudioSource>()->setEnabled(inRange); }

}  // namespace tamrin
