/*
 * Passes button presses on to the device's browser and the games service, and polls the sign-in
 * state to colour an icon.
 */
#include "services/social.h"

#include "platform/device/device.h"
#include "platform/online/games.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphics.h"

namespace tamrin {

void VK::VK_() const {
    device::openUrl(std::string{config::SHARE_ENDPOINT} + "?url=" + ApplicationLink +
                    "&title=" + Title + "&description=" + Description + " &image=" + ImageUrl);
}

// Starts transparent, so nothing shows until a poll has found the player signed in.
void check_status::onCreate() { object().get<Image>()->color = kClear; }

void check_status::onLateFrame() {
    if (everyNthFrame(150)) object().get<Image>()->color = games::signedIn() ? kWhite : kClear;
}

void ADS_FREE::LINK() const { device::openUrl(config::ADVERT_FREE_PAGE); }
void ADS_FREE::ACHIV_MENU() const { games::showAchievements(); }

}  // namespace tamrin
