/*
 * Collects reports of touches, keys and acceleration, and turns them into a state that holds still
 * for a whole frame. The report functions for touches and keys only queue. beginFrame() then
 * applies the queues, at most one press or release per key and one phase per finger, and leaves
 * the rest for later frames. Thus a tap that begins and ends between two frames is still seen as
 * both. Readers such as touches() and keyPressed() look at the applied state.
 */
#include "platform/device/input.h"

#include <bitset>
#include <optional>
#include <utility>

#include "platform/core/service.h"
#include "platform/scene/scene.h"

namespace tamrin::input {
namespace {

using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;
using Phase = Touch::Phase;

constexpr float kKeyTilt = 0.5f;      // g: full lock at the medium tilt setting
// At this rate the tilt goes from level to full in 0.2 seconds.
constexpr float kKeyTiltRate = 2.5f;  // g a second

struct InputState {
    std::vector<Touch> touches;
    std::vector<Touch> reportedTouches;
    std::vector<std::pair<Key, bool>> reportedKeys;
    Keys held;
    Keys changed;
    std::optional<Vec3> sensed;
    float keyTilt = 0;
};

InputState& state() { return service<InputState>(); }
std::size_t bit(Key key) { return static_cast<std::size_t>(key); }

/// False if the finger has had its turn in this frame, so that the report must wait.
bool apply(const Touch& report, std::vector<Touch>& touches) {
    const auto touch = std::ranges::find(touches, report.id, &Touch::id);
    if (touch == touches.end()) {
        // Reports for an unknown finger are dropped unless they begin one, which discards the
        // movement of a mouse with no button down.
        if (report.phase == Phase::Began) touches.push_back(report);
        return true;
    }
    // Once a report has to wait, later ones of the same finger in this frame meet the same phase
    // and wait too, so their order holds.
    if (touch->phase == Phase::Began || touch->phase == Phase::Ended) return false;
    // Several moves in one frame merge into the last position, and an end may follow them at once.
    touch->phase = report.phase == Phase::Ended ? Phase::Ended : Phase::Moved;
    touch->position = report.position;
    return true;
}

void advanceTouches(InputState& in) {
    // Ended touches go first, having been visible for one frame; the next line would otherwise
    // bring them back as Still.
    std::erase_if(in.touches, [](const Touch& touch) { return touch.phase == Phase::Ended; });
    for (Touch& touch : in.touches) touch.phase = Phase::Still;
    // The queue is emptied before the loop, so that reports put back are not met again until the
    // next frame.
    for (const Touch& report : std::exchange(in.reportedTouches, {}))
        if (!apply(report, in.touches)) in.reportedTouches.push_back(report);
}

void advanceKeys(InputState& in) {
    in.changed.reset();
    for (const auto& [key, down] : std::exchange(in.reportedKeys, {})) {
        // With a press and a release queued together, the press shows now and the release in the
        // next frame. A report that matches the held state changes nothing and is dropped.
        if (in.changed[bit(key)]) {
            in.reportedKeys.emplace_back(key, down);
        } else if (in.held[bit(key)] != down) {
            in.held[bit(key)] = down;
            in.changed[bit(key)] = true;
        }
    }
}

}  // namespace

const std::vector<Touch>& touches() { return state().touches; }

bool pointerReleased() {
    return std::ranges::find(touches(), Phase::Ended, &Touch::phase) != touches().end();
}

bool keyHeld(Key key) { return state().held[bit(key)]; }
bool keyPressed(Key key) { return keyHeld(key) && state().changed[bit(key)]; }
bool keyReleased(Key key) { return !keyHeld(key) && state().changed[bit(key)]; }
// Both keys held cancel out to 0.
float horizontalAxis() { return static_cast<float>(keyHeld(Key::Right) - keyHeld(Key::Left)); }
float verticalAxis() { return static_cast<float>(keyHeld(Key::Up) - keyHeld(Key::Down)); }
Vec3 acceleration() { return state().sensed.value_or(Vec3{state().keyTilt, 0, -1}); }

void reportTouch(int id, Phase phase, Vec2 position) {
    state().reportedTouches.push_back({id, phase, position});
}

void reportKey(Key key, bool down) {
    if (key != Key::None) state().reportedKeys.emplace_back(key, down);
}

void reportAcceleration(Vec3 acceleration) { state().sensed = acceleration; }

void reportAllReleased() {
    // Lifted off the screen, so that the release taps nothing.
    const Vec2 nowhere{-1, -1};
    // Fingers whose start is still queued are not in touches() yet and need an end as well. The
    // copy is needed because reportTouch() appends to the very list being walked.
    for (const Touch& touch : std::vector(state().reportedTouches))
        reportTouch(touch.id, Phase::Ended, nowhere);
    for (const Touch& touch : touches()) reportTouch(touch.id, Phase::Ended, nowhere);
    // Queued behind any waiting presses, so the releases have the last word.
    for (std::size_t key = 0; key < bit(Key::Count); ++key) reportKey(static_cast<Key>(key), false);
}

void beginFrame() {
    InputState& in = state();
    advanceTouches(in);
    advanceKeys(in);
    // Comes after advanceKeys(), so that the tilt follows this frame's keys.
    in.keyTilt =
        moveTowards(in.keyTilt, horizontalAxis() * kKeyTilt, kKeyTiltRate * realFrameTime());
}

}  // namespace tamrin::input
