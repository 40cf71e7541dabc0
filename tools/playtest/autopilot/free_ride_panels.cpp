#include "platform/scene/scene.h"
#include "playtest/autopilot/roaming.h"

namespace tamrin {

bool answerPanel(Workbench& bench) {
    // The level-up's OK comes before its choices, since it shows only once one is made.
    for (const char* button :
         {"CLOSE_ADVERT", "CLOSE_UPGARDE_PANEL", "UPGRADE_ENGINE", "UPGRADE_BRAKE",
          "UPGRADE_CARCAS", "UPGRADE_SPEED", "UPGRADE_STEER", "CLOSE_BOOK", "CLOSE_PUZZLE",
          "CLOSE_SMS", "CLOSE_SMS2", "CLOSE_SMS3"}) {
        if (!bench.reachable(button)) continue;
        bench.tap(button);
        return true;
    }
    return false;
}

void launchFreeRide(Workbench& bench, int map, WeatherCode weather) {
    constexpr const char* kWeatherButtons[]{"SUNNY", "RAIN", "FOG", "NIGHT"};
    constexpr int kMostFrames = 1200;
    const std::string tile = "_SELECT_MAP" + std::to_string(map + 1);
    bench.runUntil([&] { return bench.reachable("START_FREE_RIDE"); }, kMostFrames);
    const bool tileOnMenu = bench.reachable(tile);
    if (tileOnMenu) bench.tap(tile);
    bench.tapWhenReachable("START_FREE_RIDE");
    if (!tileOnMenu) bench.tapWhenReachable(tile);
    bench.tapWhenReachable(kWeatherButtons[weather - kSunny]);
    bench.tapWhenReachable("_START_FREE_RIDE");
    const auto isDriving = [&] {
        return sceneIndex() == kFreeRideScene && !answerPanel(bench) && bench.reachable("gas");
    };
    if (!bench.runUntil(isDriving, kMostFrames))
        throw std::runtime_error("the free ride did not begin");
}

}  // namespace tamrin
