#pragma once

#include <optional>

#include "platform/online/adverts.h"
#include "platform/ui/graphics.h"

namespace tamrin {

/// Adverts on demand, with a line on what the ad-unit network is doing.
class Admob : public Component {
public:
    bool publishingApp = false;  ///< false: requests carry the test device
    std::string npa = "1";       ///< "1" asks for adverts that are not personalised
    WIRE(Text, TXT);             ///< the status
    WIRE(Text, TXT2);            ///< the reward

    void SHOW_INTERST();
    void SHOW_REWARDER();
    void SHOW_VIDNET_VIDEO();
    void SHOW_VIDNET_REWARDED_VIDEO();
    void LEADER_BOARD();
    void Reward() {}

    void onFirstFrame() override;

private:
    void requestInterstitial();
    void requestRewarded();
    AdvertRequest makeRequest(bool npaInTestMode) const;
    std::function<void()> says(const char* status, const char* reward = nullptr);

    std::optional<UnitAdvert> interstitial;
    std::optional<UnitAdvert> rewardBasedVideo;
};

}  // namespace tamrin
