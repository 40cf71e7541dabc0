#pragma once

// The two advertising networks as the game sees them. Behind both stands one local provider, which
// contacts no one. Every event is raised on the main thread, between frames.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tamrin {

struct AdvertRequest {
    std::map<std::string, std::string> extras{};
    std::vector<std::string> testDevices{};
};

/// An advert of the ad-unit network: load it, then show it once. An event may destroy it.
class UnitAdvert {
public:
    enum class Kind { Interstitial, Rewarded };

    struct Events {
        std::function<void()> loaded;
        std::function<void()> failedToLoad;
        std::function<void()> opening;
        std::function<void()> failedToShow;
        std::function<void()> leavingApp;
        std::function<void(int amount, const std::string& type)> earnedReward;
        std::function<void()> closed;
    };

    UnitAdvert(Kind kind, std::string unitId);

    Events& events();
    void load(AdvertRequest request);
    bool loaded() const;
    void show();

    struct State;

private:
    std::shared_ptr<State> state_;
};

/// Starts the ad-unit network. With an empty id nothing ever loads.
void startAdUnits(const std::string& applicationId);

/// The video network, which shows placements by name.
namespace placements {

enum class Result { Finished, Skipped, Failed };

/// With an empty id nothing is ever ready.
void start(const std::string& gameId);
bool ready(const std::string& placement);
void show(const std::string& placement, std::function<void(Result)> ended = {});

}  // namespace placements

/// The provider's side: what the full-screen card shows and does.
namespace adverts {

struct Showing {
    static constexpr float kVideoLength = 8;  ///< seconds

    std::string source;  ///< the unit id or the placement
    AdvertRequest request;
    bool video = false;
    int number = 0;     ///< of adverts shown before it
    float elapsed = 0;  ///< seconds
};

/// Null while no advert is up. The game is suspended while one is.
const Showing* showing();
/// A video that is closed before its end counts as skipped.
void close();
/// The player tapped the advert itself.
void follow(const std::string& url);

/// For the engine's loop: plays the video and raises the events that are due.
void update();

}  // namespace adverts
}  // namespace tamrin
