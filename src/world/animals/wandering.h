#pragma once

#include "platform/audio/audio.h"
#include "platform/render/animation.h"
#include "world/distance_switch.h"

namespace tamrin {

/// An animal that strolls about its home spot, and dies if the player's car hits it fast. Its
/// object has an animator, a character controller and a box trigger.
class WanderBehavior : public Component {
public:
    enum WanderingState { Moving, Pausing };

    float wanderRadius = 8;        ///< metres
    float wanderPauseTimeMin = 2;  ///< seconds
    float wanderPauseTimeMax = 6;
    float speed = 2;  ///< m/s
    AnimationClipPtr wanderWalkAnimation;
    std::vector<AnimationClipPtr> wanderIdleAnimationList;
    AnimationClipPtr DEATH_ANIM;
    ClipPtr SND;

    WanderingState currentState = Moving;

    void onFirstFrame() override;
    void onLateFrame() override;
    void onTriggerEnter(Collider& other) override;

    void ChooseNextDestination();
    void PlayRandomIdleAnimation();

private:
    void keepOnGround();
    void walk();
    void fadeTo(const AnimationClipPtr& clip);

    Vec2 basePosition{0};  ///< both on the ground plan
    Vec2 currentDestination{0};
    float pauseTimeout = 0;
};

/// Freezes a wandering animal that is far away.
class ANIMAL_CONTROL : public DistanceSwitch {
public:
    ANIMAL_CONTROL() : DistanceSwitch(200, 160) {}
    void onCreate() override;

private:
    void setInRange(bool inRange) override;
};

/// Lets its object's sound be heard only close by.
class cow_distance : public DistanceSwitch {
public:
    cow_distance() : DistanceSwitch(600, 30) {}

private:
    void setInRange(bool inRange) override;
};

}  // namespace tamrin
