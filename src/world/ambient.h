#pragma once

// Small components that keep the scenery moving and sounding.

#include "platform/audio/audio.h"
#include "platform/physics/collider.h"

namespace tamrin {

/// Keeps its back to the player's car while that is near.
class LOOK_AT2 : public Component {
public:
    WIRE(Object, BASE);  ///< shown within 250 m
    float turnSpeed = 10;

    void onFirstFrame() override;
    void onFrame() override;

private:
    Ref<Object> PLAYER;
    Vec3 posCam{0};      ///< towards the car
    float distance = 0;  ///< metres, as last measured
};

class rotate : public Component {
public:
    Vec3 rotation{0};  ///< degrees a second about the world's axes

    void onFrame() override;
};

/// Turns a fifth of a degree in each frame.
class sam2 : public Component {
public:
    void onFrame() override;
};

/// Crosses a map in a straight line, over and over.
class Crossing : public Component {
public:
    Vec3 start_pos{0};
    bool SNOW_ = false;  ///< on the winter map

    void onFirstFrame() override;
    void onLateFrame() override;

protected:
    /// The ends are coordinates along the way it goes: world ones, but for a winter end that
    /// counts in its parent's frame, where the winter map's own layout sets that end.
    struct Course {
        Vec3 velocity;
        float end;
        float winterEnd;
        bool startsWherePlaced;
        bool winterEndIsLocal = false;
    };
    explicit Crossing(Course course) : course_(course) {}

private:
    Course course_;
};

struct sam : Crossing {
    static constexpr float kEnd = 2100, kWinterEnd = 3670;  ///< x, the winter one in its parent
    sam() : Crossing({{22, 0, 0}, kEnd, kWinterEnd, true, true}) {}
};

struct sam1 : Crossing {
    sam1() : Crossing({{0, 0, -22}, 1, 2454, true}) {}
};

struct sam3 : Crossing {
    sam3() : Crossing({{1, 0, 0}, 3700, 3700, false}) {}
};

/// Plays one of its clips on its object's source each time it is shown.
class TRACK_SELECT : public Component {
public:
    std::vector<ClipPtr> CLIPS;

    void onEnable() override;
};

/// Cries out at the start, and then about every 1,600 frames.
class screeam_timer : public Component {
public:
    ClipPtr scram;

    void onFirstFrame() override;
    void onLateFrame() override;

private:
    float timer = 0;
};

/// Moves its object by the arrow keys, a metre a frame: for looking round a map.
class CameraMove : public Component {
public:
    void onFrame() override;
};

class IgnoreCollisions : public Component {
public:
    std::vector<Ref<Collider>> ignoreCollisionWith;

    void onFirstFrame() override;
};

}  // namespace tamrin
