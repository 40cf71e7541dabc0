/*
 * Poses the parts under an animated object by laying a clip's offsets and turns over each part's
 * rest pose. crossFade() only swaps the clips and marks the parts as unknown; the work waits for
 * poseAnimators(), which finds the parts, advances the clocks and writes the local poses, in that
 * order. Time is measured from the last advance, so an animator that was out of reach catches up
 * in one go.
 */
#include "platform/render/animation.h"

#include "platform/render/poses.h"
#include "platform/render/stage.h"
#include "platform/scene/scene.h"

namespace tamrin {
namespace {

struct Pose {
    Vec3 offset{0};
    Quat turn = kNoRotation;
};

Pose blend(const Pose& from, const Pose& to, float t) {
    return {glm::mix(from.offset, to.offset, t), slerpRotation(from.turn, to.turn, t)};
}

/// Angles are blended as numbers, so that two keys can hold a whole turn between them.
Pose poseBetween(const AnimationClip::Key& a, const AnimationClip::Key& b, float time) {
    const float t = b.time > a.time ? clamp01((time - a.time) / (b.time - a.time)) : 0;
    return {glm::mix(a.offset, b.offset, t), euler(glm::mix(a.angles, b.angles, t))};
}

struct Playback {
    AnimationClipPtr clip;
    double time = 0;  ///< seconds into the clip

    // A missing clip, track or key gives the empty pose, which leaves the part at rest. Keys must
    // be sorted by time for the search below.
    Pose poseOf(const std::string& part) const {
        if (!clip) return {};
        const auto track = std::ranges::find(clip->tracks, part, &AnimationClip::Track::part);
        if (track == clip->tracks.end() || track->keys.empty()) return {};
        const auto& keys = track->keys;
        const bool wraps = clip->loops && clip->length > 0;
        // Rounding down also wraps time that runs backwards: -0.25 s in a clip of 1 s becomes 0.75
        // s.
        const auto at = static_cast<float>(
            wraps ? time - std::floor(time / clip->length) * clip->length : time);
        const auto next = std::ranges::upper_bound(keys, at, {}, &AnimationClip::Key::time);
        if (next == keys.begin()) return poseBetween(*next, *next, at);
        if (next != keys.end()) return poseBetween(next[-1], *next, at);
        // Past the last key, a loop heads for its first key, due at the clip's end. With a length
        // of 1 s and a last key at 0.8 s, 0.9 s is halfway there. Other clips blend the last key
        // with itself and so hold it.
        AnimationClip::Key end = wraps ? keys.front() : keys.back();
        end.time = clip->length;
        return poseBetween(keys.back(), end, at);
    }
};

}  // namespace

struct Animator::State {
    struct Part {
        Ref<Object> object;
        Pose rest;
    };

    Playback current, previous;
    float fadeLength = 0;  ///< seconds
    float fadeLeft = 0;
    double advancedTo = 0;  ///< game time
    std::vector<Part> parts;
    bool partsKnown = false;

    void advance(float speed) {
        const double elapsed = gameTime() - std::exchange(advancedTo, gameTime());
        current.time += elapsed * speed;
        previous.time += elapsed * speed;
        fadeLeft = std::max(0.f, fadeLeft - static_cast<float>(elapsed));
    }

    /// Takes on the parts that the current clip moves. A part's pose when it is first met is its
    /// rest pose.
    void findParts(Object& root) {
        for (Object* object : root.subtree()) {
            const auto& tracks = current.clip->tracks;
            const bool moved =
                std::ranges::count(tracks, object->name, &AnimationClip::Track::part) > 0;
            // A known part may be in the middle of a movement; taking it on again would make that
            // pose its rest pose.
            const bool known = std::ranges::any_of(
                parts, [&](const Part& part) { return part.object.get() == object; });
            if (moved && !known)
                parts.push_back({object, {object->localPosition(), object->localRotation()}});
        }
    }

    void apply() const {
        for (const auto& [object, rest] : parts) {
            if (!object) continue;
            Pose pose = current.poseOf(object->name);
            // The share of the previous clip falls from 1 to 0: with 0.1 s left of 0.4 s it is
            // 0.25. A fade of zero length never gets to the division.
            if (fadeLeft > 0)
                pose = blend(pose, previous.poseOf(object->name), fadeLeft / fadeLength);
            object->setLocalPosition(rest.offset + pose.offset);
            object->setLocalRotation(rest.turn * pose.turn);
        }
    }
};

Animator::Animator() : state_(std::make_unique<State>()) {}
Animator::~Animator() = default;

void Animator::crossFade(AnimationClipPtr clip, float fadeSeconds) {
    // A loop that is already playing runs on undisturbed, while a clip that does not loop starts
    // again.
    if (clip == state_->current.clip && (!clip || clip->loops)) return;
    // The time up to now belongs to the old clip. Without this call the next advance would add it
    // to the new one, which would then skip its start.
    state_->advance(speed);
    state_->previous = std::exchange(state_->current, {std::move(clip)});
    state_->fadeLength = state_->fadeLeft = std::max(fadeSeconds, 0.f);
    state_->partsKnown = false;
}

const AnimationClipPtr& Animator::clip() const { return state_->current.clip; }

void Animator::onEnable() {
    // Time spent disabled is not played.
    state_->advancedTo = gameTime();
    render::enterStage(this);
}

void Animator::onDisable() { render::leaveStage(this); }

void render::poseAnimators(const View& view) {
    for (Animator* animator : onStage<Animator>()) {
        if (glm::distance(animator->object().position(), view.eye) > view.reach) continue;
        Animator::State& state = animator->state();
        if (state.current.clip && !std::exchange(state.partsKnown, true))
            state.findParts(animator->object());
        state.advance(animator->speed);
        state.apply();
    }
}

}  // namespace tamrin
