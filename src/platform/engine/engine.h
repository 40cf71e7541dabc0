#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/render/texture.h"

namespace tamrin {

using SceneBuilder = std::function<void()>;

struct EngineOptions {
    std::vector<SceneBuilder> scenes{};  ///< by index; the first frame loads scene 0
    std::uint64_t seed = 1;
    std::string saveFolder{};  ///< empty: the state is kept in memory only
    audio::Output sound = audio::Output::None;
    bool toWindow = false;  ///< a window's context is current
};

/// The running game; there is one at a time. When it goes, the state is saved and every service
/// and scene goes with it.
class Engine {
public:
    static constexpr float kFrameAt60 = 1.0f / 60;

    /// Throws std::runtime_error if another copy of the game has the save open.
    explicit Engine(EngineOptions options = {});
    Engine(const Engine&) = delete;
    ~Engine();

    /// Loads a requested scene, then runs one frame but for its drawing.
    void frame(float realSeconds = kFrameAt60);
    void draw();
    Bitmap screenshot();

private:
    void loadRequestedScene();
    void runPhysics();

    EngineOptions options_;
    double physicsOwed_ = 0;  ///< scaled seconds
};

}  // namespace tamrin
