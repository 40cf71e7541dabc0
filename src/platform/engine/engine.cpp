/*
 * Drives the game frame by frame: a requested scene is swapped in first, then come clocks,
 * adverts, input, physics in fixed steps and the scene's own steps. These share one timeline, so
 * advanceClocks has to run before whatever reads the time. A frame whose clocks find the game
 * suspended still runs the scene's Frame, Late and Draw steps, with a frame time of zero.
 */
#include "platform/engine/engine.h"

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/device/input.h"
#include "platform/online/adverts.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "platform/scene/runtime.h"
#include "platform/store/prefs.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"

namespace tamrin {
namespace {

/// Seconds. A longer stall counts as this, so that the world does not leap after it.
constexpr float kLongestFrame = 0.1f;

void unloadScene() {
    scene().destroyEverything();
    scene().endFrame();
    endLifetime(Lifetime::Scene);
}

// A stall of 0.5 s counts as 0.1 s, and with a timeScale of 0.5 gives a frameTime of 0.05 s. While
// suspended, realFrameTime is still set, but the totals and the frame count stand still.
void advanceClocks(float realSeconds) {
    Timeline& time = timeline();
    time.realFrameTime = clamp(realSeconds, 0, kLongestFrame);
    time.frameTime = suspended() ? 0 : time.realFrameTime * time.timeScale;
    if (suspended()) return;
    time.realTime += time.realFrameTime;
    time.gameTime += time.frameTime;
    ++time.frameCount;
}

}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    timeline();  // made first, so that it outlasts every other service
    chance() = Random{options_.seed};
    try {
        if (!options_.saveFolder.empty()) store().open(options_.saveFolder);
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so the services have to be
        // ended here.
        endLifetime(Lifetime::Process);
        throw;
    }
    if (options_.sound != audio::Output::None) audio::open(options_.sound);
    if (!options_.scenes.empty()) loadScene(0);
}

Engine::~Engine() {
    unloadScene();
    prefs::flush();
    endLifetime(Lifetime::Process);
}

void Engine::loadRequestedScene() {
    if (suspended() || timeline().requestedScene < 0) return;
    // Taken out before the check, so that a bad index is logged once and not in each frame.
    const int index = std::exchange(timeline().requestedScene, -1);
    if (index >= std::ssize(options_.scenes))
        return logError("there is no scene " + std::to_string(index));
    unloadScene();
    prefs::flush();
    timeline().sceneIndex = index;
    physicsOwed_ = 0;
    build(options_.scenes[index]);
}

// Time that does not fill a step is carried over: with 2.5 steps owed, two run and interpolate()
// gets 0.5.
void Engine::runPhysics() {
    Timeline& time = timeline();
    physicsOwed_ += time.frameTime;
    if (physicsOwed_ >= kPhysicsStep) {
        // Code that reads frameTime during a step has to see the step's length; the frame's own is
        // put back afterwards.
        const float wholeFrame = std::exchange(time.frameTime, kPhysicsStep);
        physics::beginSteps();
        for (; physicsOwed_ >= kPhysicsStep; physicsOwed_ -= kPhysicsStep) {
            scene().run(Scene::Step::Physics);
            physics::step();
        }
        time.frameTime = wholeFrame;
    }
    physics::interpolate(static_cast<float>(physicsOwed_ / kPhysicsStep));
}

void Engine::frame(float realSeconds) {
    loadRequestedScene();
    advanceClocks(realSeconds);
    adverts::update();
    input::beginFrame();
    ui::dispatchInput();
    // Asked anew, as events and input handled since the clocks were set can suspend the game.
    if (!suspended()) runPhysics();
    scene().run(Scene::Step::Frame);
    if (!suspended()) scene().runDueRoutines();
    scene().run(Scene::Step::Late);
    scene().run(Scene::Step::Draw);
    audio::update();
    scene().endFrame();
}

void Engine::draw() {
    const glm::ivec2 size = device::screenSize();
    render::drawScene(size.x, size.y, options_.toWindow);
    ui::draw();
}

Bitmap Engine::screenshot() {
    draw();
    return render::readScreen();
}

}  // namespace tamrin
