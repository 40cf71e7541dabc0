#pragma once

// What the player's car knocks over, picks up or runs down. Each of these is on an object with a
// trigger; the props have a solid collider too, well inside it.

#include "platform/audio/audio.h"
#include "platform/render/animation.h"
#include "platform/render/material.h"

namespace tamrin {

class RigidBody;

/// A fixed thing that becomes a loose body when it is hit.
class KnockOverProp : public Component {
public:
    int h = 0;  ///< 1 once knocked

    void onTriggerEnter(Collider& other) override;

protected:
    struct Kind {
        bool anySpeed;  ///< otherwise it stands firm up to 10 km/h
        /// N for one step. The kick counts twentyfold, as it comes before the prop has its mass.
        float kick;
        float push;    ///< up, and the same northwards
        bool settles;  ///< it is fixed again, where it lies, after 80 s
    };
    explicit KnockOverProp(Kind kind) : kind_(kind) {}

    RigidBody& comeLoose();
    virtual void onKnocked() {}

private:
    Routine settleLater();

    Kind kind_;
};

/// Stays loose, and gives way to traffic too.
struct DESTROY_1 : KnockOverProp {
    DESTROY_1() : KnockOverProp({.anySpeed = false, .kick = 0, .push = 100, .settles = false}) {}
    void onCollision(const Collision& collision) override;
};

struct DESTROY_2 : KnockOverProp {
    DESTROY_2() : KnockOverProp({.anySpeed = false, .kick = 10, .push = 100, .settles = true}) {}
};

/// Counts for a mission, so it stands only inside a mission's step.
struct DESTROY_3 : KnockOverProp {
    DESTROY_3() : KnockOverProp({.anySpeed = true, .kick = 100, .push = 0, .settles = true}) {}
    Ref<Object> OBJ;  ///< its marker, which goes with the knock

private:
    void onKnocked() override;
};

struct DESTROY_LIGHT : KnockOverProp {
    DESTROY_LIGHT() : KnockOverProp({.anySpeed = false, .kick = 0, .push = 100, .settles = true}) {}
    WIRE(Object, LIGHT);

private:
    void onKnocked() override { destroy(LIGHT); }
};

/// Vanishes into a tenth of a mission's counter.
class MissionPickup : public Component {
public:
    ClipPtr SND;

    void onTriggerEnter(Collider& other) override;

protected:
    explicit MissionPickup(float& counter) : counter_(counter) {}

private:
    float& counter_;
};

/// Fills ACCESORIES.boxes.
struct DESTROY_4 : MissionPickup {
    DESTROY_4();
};

/// Fills ACCESORIES1.boxes2.
struct DESTROY_5 : MissionPickup {
    DESTROY_5();
};

/// Fills ACCESORIES3.boxes3.
struct DESTROY_6 : MissionPickup {
    DESTROY_6();
};

/// A figure, with an animator and a box trigger, that falls when it is run down.
class DESTROY_CPW : public Component {
public:
    AnimationClipPtr DEATH;
    ClipPtr SND;
    int h = 0;  ///< 1 once fallen

    void onTriggerEnter(Collider& other) override;
};

/// A building that is burnt once the winter chapter's ninth mission is done.
class BurntBuilding : public Component {
public:
    MaterialPtr BURB;

    void onFirstFrame() override;
    void BURN();
};

struct BURB_MAZAFAKA : BurntBuilding {};
struct BURB_MAZAFAKA1 : BurntBuilding {};

}  // namespace tamrin
