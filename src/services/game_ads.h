#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/component.h"

namespace tamrin {

class UnitAdvert;

/// The video network, reached through the loaded scene's wrapper. Without one nothing is ready.
class GameADS : public Component {
public:
    GameADS();

    std::string gameId;
    std::string rewardedId = "rewardedVideo";
    std::string videoId = "video";
    float videoTimeout = 600;  ///< seconds

    static bool IsReadyVideo();
    static bool IsReadyRewarded();
    static void ShowVideo();
    /// `action` is called if the video is watched to its end.
    static void ShowRewarded(std::function<void()> action = {});
    /// Shows a video at most once in videoTimeout.
    static void ShowVideoTimeout();

    void onCreate() override;

private:
    Routine raiseVideoFlag();

    bool isVideo = false;
};

/// An interstitial or a rewarded advert of the ad-unit network, requested as the player's consent
/// allows.
class AdvertSlot {
public:
    enum class Kind { Interstitial, Rewarded };
    enum class Placing {
        Play,  ///< the play scenes' unit; requested again each time it has been closed
        Menu,  ///< the menu's unit; shown once for each request
    };

    explicit AdvertSlot(Kind kind, Placing placing = Placing::Play);
    ~AdvertSlot();

    void request();
    bool loaded() const;
    /// Shows it if it is loaded, and says whether it was.
    bool show();

private:
    Kind kind_;
    Placing placing_;
    std::unique_ptr<UnitAdvert> advert_;
};

}  // namespace tamrin
