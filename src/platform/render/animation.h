#pragma once

#include "platform/scene/object.h"

namespace tamrin {

/// Key poses for named descendants of the animated object, as offsets from their rest poses.
struct AnimationClip {
    struct Key {
        float time = 0;  ///< seconds
        Vec3 angles{0};  ///< Euler, degrees
        Vec3 offset{0};  ///< metres
    };
    struct Track {
        std::string part;
        std::vector<Key> keys;
    };

    std::string name;
    float length = 1;   ///< seconds
    bool loops = true;  ///< otherwise the last pose is held
    std::vector<Track> tracks;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

/// Plays clips on the parts under its object. The parts are posed only for frames that are drawn.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    float speed = 1;

    void play(AnimationClipPtr clip) { crossFade(std::move(clip), 0); }
    void crossFade(AnimationClipPtr clip, float fadeSeconds);
    const AnimationClipPtr& clip() const;

    void onEnable() override;
    void onDisable() override;

    struct State;
    State& state() { return *state_; }

private:
    std::unique_ptr<State> state_;
};

}  // namespace tamrin
