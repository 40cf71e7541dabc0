#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/device/input.h"
#include "platform/engine/engine.h"

namespace tamrin {

struct WorkbenchOptions {
    std::uint64_t seed = 1;
    std::string saveFolder{};  ///< empty: a fresh save that is thrown away
    glm::ivec2 size{1280, 720};
    bool online = false;
    audio::Output sound = audio::Output::None;
    /// Scenes in place of the game's, for a proving ground or a model on a turntable.
    std::vector<SceneBuilder> scenes{};
    /// Is given each error that the game has logged, when the process ends.
    std::function<void(const std::string&)> onLoggedError{};
};

/// The real game without a window, played by touches. There is one at a time. Saved keys written
/// before the first frame are there when the menu starts. A step that cannot be taken throws
/// std::runtime_error.
class Workbench {
public:
    explicit Workbench(WorkbenchOptions options = {});
    ~Workbench();

    /// On a fresh save, before the first frame: writes what a finished first launch leaves, with
    /// the five ladders seeded and the consent dialog answered.
    void skipFirstLaunch(bool answerConsent = true);
    /// Ends the process and starts a new one on the same save.
    void relaunch();

    void frames(int count, float frameSeconds = Engine::kFrameAt60);
    /// Runs frames until the condition holds; false if it has not after that many.
    bool runUntil(const std::function<bool()>& condition, int mostFrames);

    bool visible(const std::string& control) const;
    /// Visible, and a finger on its middle would get it.
    bool reachable(const std::string& control) const;
    /// Touches and releases the middle of a visible control, over two frames.
    void tap(const std::string& control);
    /// Waits until the control is reachable, and taps it.
    void tapWhenReachable(const std::string& control, int mostFrames = 600);
    /// A finger of its own comes down on the control, or leaves it. Neither runs a frame, and
    /// repeating either does nothing.
    void hold(const std::string& control);
    void release(const std::string& control);
    void releaseAll();
    bool holding(const std::string& control) const { return fingers_.contains(control); }
    /// Taps a point, in shares of the screen from the lower left.
    void touch(Vec2 share);
    /// Presses and releases a key, over two frames.
    void press(Key key);

    /// The object tagged as the player's car.
    Object& car() const;
    /// Puts the car there, at rest. For scripts and pictures; the autopilot never does.
    void place(Vec3 position, float heading);
    /// Draws the frame and writes it as a PNG.
    void shot(const std::string& path);

    /// If set, it is called to run each frame, so that frames can be drawn or timed whoever asks
    /// for them.
    std::function<void(float frameSeconds)> frameRunner;

    Engine& engine() { return *engine_; }
    const WorkbenchOptions& options() const { return options_; }

private:
    void launch();
    void shutDown();
    void tapAt(Vec2 point);

    WorkbenchOptions options_;
    std::optional<Engine> engine_;
    std::map<std::string, Touch> fingers_;
    int nextFinger_ = 1;
};

}  // namespace tamrin
