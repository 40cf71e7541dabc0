#pragma once

#include "data/config.h"
#include "platform/scene/component.h"

namespace tamrin {

/// A share button for a social network.
class VK : public Component {
public:
    std::string ApplicationLink = config::STORE_PAGE;
    std::string Title = config::TITLE_ENGLISH;
    std::string Description;
    std::string ImageUrl = config::SHARE_IMAGE;

    void VK_() const;
};

/// Makes the image on its object visible while the player is signed in.
class check_status : public Component {
public:
    void onCreate() override;
    void onLateFrame() override;
};

/// Two menu buttons: the advert-free edition's store page, and the achievements.
class ADS_FREE : public Component {
public:
    void LINK() const;
    void ACHIV_MENU() const;
};

}  // namespace tamrin
