#include "playtest/workbench.h"

#include <stdexcept>

#include "content/scenes/scenes.h"
#include "data/ladders.h"
#include "data/tags.h"
#include "menu/first_launch.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"

namespace tamrin {
namespace {

/// Of several controls of one name, the one that a finger would get, or else the top one.
std::optional<ui::VisibleControl> findControl(const std::string& name) {
    std::optional<ui::VisibleControl> best;
    for (const ui::VisibleControl& seen : ui::visibleControls()) {
        if (seen.control->object().name != name) continue;
        if (!best || ui::controlAt(best->area.centre()) != best->control) best = seen;
    }
    return best;
}

Vec2 middleOf(const std::string& name) {
    const auto found = findControl(name);
    if (!found) throw std::runtime_error("no visible control " + name);
    return found->area.centre();
}

}  // namespace

Workbench::Workbench(WorkbenchOptions options) : options_(std::move(options)) { launch(); }

Workbench::~Workbench() { shutDown(); }

void Workbench::shutDown() {
    if (engine_ && options_.onLoggedError)
        for (const std::string& error : loggedErrors()) options_.onLoggedError(error);
    engine_.reset();
}

void Workbench::launch() {
    shutDown();
    fingers_.clear();
    shared = {};
    engine_.emplace(
        EngineOptions{.scenes = options_.scenes.empty() ? gameScenes() : options_.scenes,
                      .seed = options_.seed,
                      .saveFolder = options_.saveFolder,
                      .sound = options_.sound});
    device::state().screenSize = options_.size;
    device::state().online = options_.online;
}

void Workbench::skipFirstLaunch(bool answerConsent) {
    if (keys::LAUNCH_FIRST_TIME.get() != 0) return;
    migrateToRelease6();
    migrateSavedState();
    for (const Ladder& ladder : kLadders) ladder.seeded.set(1);
    if (answerConsent) keys::GDPR.set(1);
}

void Workbench::relaunch() {
    // A save without a folder lives in memory, and is carried over by hand.
    std::map<Store::Table, Store::Rows> carried;
    if (options_.saveFolder.empty())
        for (auto table : {Store::Table::Prefs, Store::Table::Achievements, Store::Table::Scores})
            carried[table] = store().rows(table);
    launch();
    for (const auto& [table, rows] : carried)
        for (const auto& [key, value] : rows) store().set(table, key, value);
}

void Workbench::frames(int count, float frameSeconds) {
    for (int i = 0; i < count; ++i)
        frameRunner ? frameRunner(frameSeconds) : engine_->frame(frameSeconds);
}

bool Workbench::runUntil(const std::function<bool()>& condition, int mostFrames) {
    for (int i = 0; i < mostFrames; ++i) {
        if (condition()) return true;
        frames(1);
    }
    return condition();
}

bool Workbench::visible(const std::string& control) const {
    return findControl(control).has_value();
}

bool Workbench::reachable(const std::string& control) const {
    const auto found = findControl(control);
    return found && ui::controlAt(found->area.centre()) == found->control;
}

void Workbench::tapAt(Vec2 point) {
    const int finger = nextFinger_++;
    for (const Touch::Phase phase : {Touch::Phase::Began, Touch::Phase::Ended}) {
        input::reportTouch(finger, phase, point);
        frames(1);
    }
}

void Workbench::tap(const std::string& control) { tapAt(middleOf(control)); }

void Workbench::tapWhenReachable(const std::string& control, int mostFrames) {
    if (!runUntil([&] { return reachable(control); }, mostFrames))
        throw std::runtime_error("the control " + control + " never came within reach");
    tap(control);
}

void Workbench::hold(const std::string& control) {
    if (holding(control)) return;
    const Touch finger{nextFinger_++, Touch::Phase::Began, middleOf(control)};
    fingers_[control] = finger;
    input::reportTouch(finger.id, finger.phase, finger.position);
}

void Workbench::release(const std::string& control) {
    if (const auto finger = fingers_.extract(control))
        input::reportTouch(finger.mapped().id, Touch::Phase::Ended, finger.mapped().position);
}

void Workbench::releaseAll() {
    while (!fingers_.empty()) release(std::string{fingers_.begin()->first});
}

void Workbench::touch(Vec2 share) { tapAt(share * device::screenSize()); }

void Workbench::press(Key key) {
    for (const bool down : {true, false}) {
        input::reportKey(key, down);
        frames(1);
    }
}

Object& Workbench::car() const {
    Object* tagged = findTagged(kPlayerTag);
    if (!tagged) throw std::runtime_error("this scene has no player's car");
    return *tagged;
}

void Workbench::place(Vec3 position, float heading) {
    RigidBody& body = *car().getAbove<RigidBody>();
    body.object().setPose(position, yaw(heading));
    body.setVelocity(Vec3{0});
    body.setAngularVelocity(Vec3{0});
}

void Workbench::shot(const std::string& path) {
    if (!writePng(engine_->screenshot(), path)) throw std::runtime_error("cannot write " + path);
}

}  // namespace tamrin
