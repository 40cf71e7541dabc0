#pragma once

#include "platform/render/material.h"
#include "platform/scene/object.h"

namespace tamrin {

/// Sprites thrown along the object's forward axis. They move only while frames are drawn and draw
/// nothing from chance(), so a run is the same with or without a picture.
class ParticleSystem : public Component {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    TexturePtr texture;
    Blend blend = Blend::Alpha;
    Color startColor;
    Color endColor{1, 1, 1, 0};
    bool emitting = true;
    bool looping = true;
    bool playsWhenShown = true;
    float duration = 1;    ///< seconds of emission, if it does not loop
    float rate = 10;       ///< particles a second
    int burst = 0;         ///< particles at once when it starts to play
    float lifetime = 1;    ///< seconds
    float startSpeed = 1;  ///< m/s
    float startSize = 1;   ///< metres, times sizeUnit
    float sizeUnit = 1;
    float growth = 1;     ///< the size at the end of a life, as a multiple
    float spread = 15;    ///< half the cone, degrees
    Vec3 emitterSize{0};  ///< the box that particles start in, metres
    float gravity = 0;    ///< m/s² downwards
    float stretch = 0;    ///< seconds of travel drawn as a streak
    float drag = 0;       ///< how fast the air slows them, 1/s
    float carried = 0;    ///< the share of the emitter's own velocity that they start with
    bool lit = true;      ///< dimmed with the daylight; fire and sparks are not
    /// Rain and snow: the emitter's box stays round the camera, always full, and the particles wrap
    /// round in it.
    bool surroundsCamera = false;

    void play();
    /// Living particles fade out by themselves.
    void stop();
    bool playing() const;

    void onEnable() override;
    void onDisable() override;

    struct State;
    State& state() { return *state_; }

private:
    std::unique_ptr<State> state_;
};

}  // namespace tamrin
