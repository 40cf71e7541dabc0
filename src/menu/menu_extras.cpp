// Consent, links, sharing, rating, quitting and the menu's adverts.

#include "data/config.h"
#include "data/words.h"
#include "menu/menu_manager.h"
#include "platform/device/device.h"

namespace tamrin {
namespace {

// Fills the handler table with buttons that leave the game, ask something of the player or deal
// with adverts. Most of them are Move rows given to addMoves, which swaps windows, brings in the
// vignette where asked and then runs the row's last step; opens, writes and answerConsent build
// such steps. The rest are assigned by name. extend wraps a handler already in the table, so it
// has to follow the addMoves that entered that name.
MENU_MANAGER::Handler opens(const char* url) {
    // Only the pointer is captured, so the characters it points to must live as long as the
    // handler does.
    return [url] { device::openUrl(url); };
}

// The key and the value are copied into the handler, which therefore stays usable after this call
// returns.
MENU_MANAGER::Handler writes(IntKey key, int value) {
    return [key, value] { key.set(value); };
}

void share() {
    // Any language other than kEnglish counts as Russian, the same rule that showLanguage follows.
    const bool russian = shared.MENU_MANAGER.LANGUNAGE != kEnglish;
    const char* description =
        russian ? "Присоединяйся ко мне в симуляторе Тамрин! Здесь тебя ждет путь от новичка до "
                  "профессионала своего дела на легендарной русской машине Тамрин!"
                : "Join me in the simulator Tamrin! Here you will find the path from the novice to "
                  "the professional on the legendary Russian car Tamrin!";
    // The first piece is made a std::string so that each + after it joins text; two plain literals
    // or char pointers could not be added.
    device::openUrl(std::string{config::SHARE_ENDPOINT} + "?url=" + config::STORE_PAGE +
                    "&title=" + (russian ? config::TITLE_RUSSIAN : config::TITLE_ENGLISH) +
                    "&description=" + description + "&image=" + config::SHARE_IMAGE);
    // Reported as soon as the page has been asked for, so it marks the wish to share and not a
    // finished post.
    reportAchievement(achievement_social_player);
}

}  // namespace

void MENU_MANAGER::OPEN_URL(const std::string& url) {
    audio::playOneShot(CLICK);
    device::openUrl(url);
}

void MENU_MANAGER::___OPEN_URL(const std::string& url) {
    // The menu is put back before the link opens, so the player returns to it and not to the
    // advert. REKL is not written here: if ___OPEN_REK set it to 1 it stays 1, and onFirstFrame
    // then hides REK.
    hide(REK_WIN);
    hide(REK);
    show(MAIN_MENU_WIN);
    OPEN_URL(url);
}

// BOOKS_ and MORE_GAME_WIN lie one level below MORE_, so closing or cancelling them returns there
// and not to the main menu. A row's link, share or quit step runs last, once its windows have
// changed.
void MENU_MANAGER::addExtraWindows() {
    using enum Vignette;
    // clang-format off
    addMoves(Click::Heard, {
        {"_OPEN_MORE", On, {&MAIN_MENU_WIN}, {&MORE_}},
        {"_CLOSE_MORE", Off, {&MORE_}, {&MAIN_MENU_WIN}},
        {"_OPEN_BOOKS", On, {&MAIN_MENU_WIN, &MORE_}, {&BOOKS_}},
        {"_CLOSE_BOOKS", On, {&BOOKS_, &MAIN_MENU_WIN}, {&MORE_}},
        {"MORE_MENU", On, {&MAIN_MENU_WIN, &MORE_}, {&MORE_GAME_WIN}},
        {"MORE_MENU_CANCEL", Kept, {&MAIN_MENU_WIN, &MORE_GAME_WIN, &WEATHER_SETUP}, {&MORE_}},
        {"MORE_MENU_OKAY", Off, {&MORE_, &MORE_GAME_WIN}, {&MAIN_MENU_WIN}, opens(config::DEVELOPER_PAGE)},
        {"VK_MENU", On, {&MAIN_MENU_WIN}, {&VK_GAME_WIN}},
        {"VK_MENU_CANCEL", Off, {&VK_GAME_WIN, &WEATHER_SETUP}, {&MAIN_MENU_WIN}},
        {"VK_MENU_OKAY", Off, {&VK_GAME_WIN}, {&MAIN_MENU_WIN}, share},
        {"CLOSE_WELCOME", Off, {&WELCOME_WINDOW, &OPTIONS_WINDOW}, {&MAIN_MENU_WIN}},
        {"RATE_MENU", On, {&MAIN_MENU_WIN}, {&RATE_GAME_WIN}},
        {"RATE_MENU_YES", Kept, {&RATE_GAME_WIN}, {&MAIN_MENU_WIN}, opens(config::STORE_PAGE)},
        {"RATE_MENU_NO", Off, {&RATE_GAME_WIN}, {&MAIN_MENU_WIN}},
        {"QUIT_MENU", On, {&MAIN_MENU_WIN}, {&QUIT_GAME_WIN}},
        {"QUIT_MENU_YES", Kept, {}, {}, device::quit},
        {"QUIT_MENU_NO", Off, {&QUIT_GAME_WIN}, {&MAIN_MENU_WIN}},
    });
    // clang-format on
    extend("CLOSE_WELCOME", [] { reportAchievement(achievement_welcome_to_the_club); });
    // Assigned directly and not as a Move, so it makes no click and leaves the open windows as
    // they are.
    handlers_["OPEN_POLITIC"] = opens(config::PRIVACY_PAGE);
    handlers_["_OPEN_KESTREL130"] = [this] {
        // Recorded before the link opens, since opening it may take the player out of the game.
        keys::OPEN_KESTREL.set(1);
        OPEN_URL(config::TRUCK_GAME_PAGE);
    };
    // Does nothing, but the name has to be in the table because handler() throws for one it cannot
    // find.
    handlers_["CLOSE"] = [] {};
}

void MENU_MANAGER::addAdvertHandlers() {
    using enum Vignette;
    // Takes the answer and returns the handler that saves it. GDPR becomes 1 for either answer and
    // stops onCreate from asking again, while GDPR_RESULT keeps the answer: _DECILE leaves GDPR at
    // 1 and GDPR_RESULT at 0.
    const auto answerConsent = [this](int accepted) {
        return [this, accepted] {
            keys::GDPR.set(1);
            keys::GDPR_RESULT.set(accepted);
            // If the game was closed on this dialog before, no welcome window waits behind it.
            showSplashIfAlone();
        };
    };
    // clang-format off
    addMoves(Click::Silent, {
        {"_ACCEPT", Kept, {&GDPR_UI}, {&REKLAMA}, answerConsent(1)},
        {"_DECILE", Kept, {&GDPR_UI}, {&REKLAMA}, answerConsent(0)},
        {"_OPEN_ADS_MENU", Kept, {&MAIN_MENU_WIN}, {&ADS_WINDOW}},
        {"_CANCEL_ADS_MENU", Kept, {&ADS_WINDOW}, {&MAIN_MENU_WIN}},
        {"_ACCEPT_ADS_MENU", Kept, {&ADS_WINDOW, &ADS_BANNER}, {&MAIN_MENU_WIN}, writes(keys::BANNER, 1)},
        {"___OPEN_REK", Kept, {&MAIN_MENU_WIN}, {&REK_WIN}, writes(keys::REKL, 1)},
        {"___CLOSE_REK", Kept, {&REK_WIN, &REK}, {&MAIN_MENU_WIN}, writes(keys::REKL, 0)},
    });
    // clang-format on
    extend("_ACCEPT_ADS_MENU", opens(config::SIBLING_PAGE));

    handlers_["_SHOW_VIDNET_VIDEO"] = GameADS::ShowVideo;
    handlers_["_SHOW_VIDNET_REWARDED_VIDEO"] = [] { GameADS::ShowRewarded(); };
    // Requesting and showing are separate handlers on the same slot. The slots are members of the
    // menu, so these handlers must not outlive it.
    handlers_["RequestInterstitial"] = [this] { interstitial.request(); };
    handlers_["RequestRewardBasedVideo"] = [this] { rewardBasedVideo.request(); };
    handlers_["_SHOW_INTERST"] = [this] { interstitial.show(); };
    handlers_["_SHOW_REWARDER"] = [this] { rewardBasedVideo.show(); };
}

}  // namespace tamrin
