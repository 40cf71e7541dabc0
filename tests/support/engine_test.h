#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "data/blackboard.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene.h"

namespace tamrin {

/// A fresh process without a window, whose seven scenes hold whatever the test builds.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(audio::Output sound = audio::Output::None) {
        shared = {};
        const SceneBuilder current = [this] { builder_(); };
        engine.emplace(
            EngineOptions{.scenes = std::vector(kRallyScene + 1, current), .sound = sound});
    }

    /// Loads the scene with that content and runs its first frame.
    void load(int index, SceneBuilder builder) {
        builder_ = std::move(builder);
        loadScene(index);
        frames(1);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine->frame();
    }
    void runFor(float duration) { frames(static_cast<int>(std::lround(duration * 60))); }

    std::optional<Engine> engine;

private:
    SceneBuilder builder_ = [] {};
};

}  // namespace tamrin
