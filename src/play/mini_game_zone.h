#pragma once

// The triggers of the two winter mini-games.

#include "platform/audio/audio.h"
#include "platform/scene/object.h"

namespace tamrin {

/// A trigger in which the player stops to be offered a mini-game. A MeshRenderer on its object,
/// the zone's paint, is switched off during a run.
class MINIGAME_ZONE : public Component {
public:
    WIRE(Object, IMG);        ///< the marker while the zone cannot be used
    WIRE(Object, NORMAL);     ///< the marker while it can
    WIRE(Object, DRIFT_OBJ);  ///< shown during a run
    bool DRIFT_MODE = false;
    bool RALLY_MODE = false;

    void onFirstFrame() override;
    void onLateFrame() override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    bool ENTER = false;  ///< it has made its offer, and waits for the car to leave
};

/// A checkpoint or the finish line of the rally loop, on an object with a trigger. Only the next
/// one of the lap is live.
class RALLY_CHECKPOINT : public Component {
public:
    static constexpr int kPerLap = 4;

    int ID = 0;  ///< its place in the lap, 0..3
    bool IS_FINISH = false;
    WIRE(Object, FX);  ///< its marker
    ClipPtr SND;

    void onEnable() override { setLive(!IS_FINISH); }
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;

private:
    void setLive(bool live);
};

/// On each of the triggers that cover the rally track. They may overlap: the car is off the track
/// once it has left them all.
class RALLY_TRACK : public Component {
public:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// A bonus gate of the ice drift.
class ADD_SCORE_DRIFT : public Component {
public:
    ClipPtr FIND;

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    bool EXT = false;  ///< this pass has had its bonus
};

/// Fades its object's sprite within a second, and hides the object.
class DR_FX : public Component {
public:
    void onEnable() override { POWER = 1; }
    void onFrame() override;

private:
    float POWER = 0;
};

}  // namespace tamrin
