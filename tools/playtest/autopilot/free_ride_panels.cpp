/*
 * Starts a free ride from the menu and waits until the car can be driven. answerPanel closes at
 * most one panel per call, so it has to be asked again in later frames.
 */
#include "platform/scene/scene.h"
#include "playtest/autopilot/levels.h"
#include "playtest/autopilot/roaming.h"

namespace tamrin {

bool answerPanel(Workbench& bench) {
    if (takeLevelUp(bench)) return true;
    for (const char* button :
         {"CLOSE_ADVERT", "CLOSE_BOOK", "CLOSE_PUZZLE", "CLOSE_SMS", "CLOSE_SMS2", "CLOSE_SMS3"}) {
        if (!bench.reachable(button)) continue;
        bench.tap(button);
        return true;
    }
    return false;
}

void launchFreeRide(Workbench& bench, int map, WeatherCode weather) {
    constexpr const char* kWeatherButtons[]{"SUNNY", "RAIN", "FOG", "NIGHT"};
    constexpr int kMostFrames = 1200;
    tapThroughPopUps(bench, "_SELECT_MAP" + std::to_string(map + 1));
    tapThroughPopUps(bench, "START_FREE_RIDE");
    // The names above must keep the order of WeatherCode, counted from kSunny.
    bench.tapWhenReachable(kWeatherButtons[weather - kSunny]);
    bench.tapWhenReachable("_START_FREE_RIDE");
    // A frame that closes a panel does not count as driving yet.
    const auto isDriving = [&] {
        return sceneIndex() == kFreeRideScene && !answerPanel(bench) && bench.reachable("gas");
    };
    if (!bench.runUntil(isDriving, kMostFrames))
        throw std::runtime_error("the free ride did not begin");
}

}  // namespace tamrin
