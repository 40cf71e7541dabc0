#pragma once

#include "data/start_points.h"
#include "platform/audio/audio.h"
#include "platform/scene/scene.h"

namespace tamrin {

class GAME_MANAGER;

/// A number with zeros in front, up to that many digits.
std::string zeroPadded(int number, std::size_t digits);

/// What the two winter mini-games have in common: the countdown, and how a run starts and ends.
/// The play scene's controller calls their offer() and step().
class MiniGame : public Component {
public:
    WIRE(GAME_MANAGER, manager);
    WIRE(Object, COUNTER_1);  ///< the countdown's marks, in the order in which they appear
    WIRE(Object, COUNTER_2);
    WIRE(Object, COUNTER_3);
    WIRE(Object, DRIFT_SCREEN_FX);  ///< a flash that hides itself
    ClipPtr COUNTER_SND, COUNTER_SND2;

protected:
    static constexpr float kPromptAfter = 3;  ///< seconds off the course
    static constexpr float kOutAfter = 8;

    void beginRun(const StartPoint& start);
    /// True in a frame that belongs to the countdown. At its end the HUD and `display` are shown.
    bool countDown(const Ref<Object>& display);
    void stopRun(int& missionAccess);
    /// After the offer or the result has been closed.
    void backToFreeRide(int& missionAccess);

private:
    void pullHandbrake();

    float COUNTER_TIMER = 0;  ///< seconds
};

}  // namespace tamrin
