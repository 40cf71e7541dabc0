#pragma once

#include "platform/ui/graphics.h"
#include "services/game_ads.h"

namespace tamrin {

/// Shows an advert every few minutes of driving, after a countdown on the badge that it sits on.
class TIMER1 : public Component {
public:
    Ref<Object> BOOST;  ///< the nitro button, shown once nitro is unlocked
    WIRE(Text, text);   ///< the badge's caption
    WIRE(Text, timer);  ///< its seconds

    void onCreate() override;
    void onLateFrame() override;

private:
    void showAdvert();
    void showBadge(bool wanted);

    AdvertSlot interstitial{AdvertSlot::Kind::Interstitial};
    AdvertSlot rewardBasedVideo{AdvertSlot::Kind::Rewarded};
};

}  // namespace tamrin
