/*
 * Puts the adverts, the games service's screens and the notices over the game. ServiceScreens
 * keeps no record of what should be open: on each late frame it asks the services, and builds or
 * destroys its screens to match. Buttons therefore need only tell a service to close.
 */
#include "content/screens/services/overlay.h"

#include "content/screens/kit/kit.h"
#include "content/screens/services/services.h"
#include "platform/online/adverts.h"
#include "platform/online/games.h"
#include "platform/scene/scene.h"
#include "services/advert_timer.h"

namespace tamrin {
namespace {

using namespace kit;

/// Keeps on screen whatever the services have open.
class ServiceScreens : public OverlayPiece {
public:
    // Late, so that the game does not take the same press of the back key as its own.
    void onLateFrame() override {
        // The closing comes before the two checks below, so that they can take the screen away in
        // the same frame.
        if (input::keyReleased(Key::Back)) {
            adverts::close();
            games::closeScreen();
        }
        keep(advert_, adverts::showing() != nullptr, buildAdvertCard);
        // keep takes a plain function pointer, so this lambda cannot capture and asks openScreen()
        // again; it runs only when that is not null. An empty leaderboard id stands for the
        // achievements.
        keep(games_, games::openScreen() != nullptr, [](Object& screen) {
            const std::string& leaderboard = games::openScreen()->leaderboard;
            if (leaderboard.empty()) buildAchievementsScreen(screen);
            else buildLeaderboardScreen(screen, leaderboard);
        });
    }

private:
    // Called on every late frame. A screen is built once when it is first wanted, left as it is
    // while it stays wanted, and destroyed when it no longer is.
    void keep(Ref<Object>& screen, bool wanted, void (*make)(Object&)) {
        if (!wanted) return destroy(screen);
        if (screen) return;
        build([&] {
            screen = box(object());
            make(*screen);
        });
    }

    Ref<Object> advert_;
    Ref<Object> games_;
};

}  // namespace

void addServiceOverlay() {
    Object& overlay = canvas("services", kServiceLayer);
    box(overlay).add<ServiceScreens>();
    addNotices(overlay);
}

void addPlayAdverts(const Ref<Object>& nitroButton) {
    Object& root = canvas("adverts", kHudLayer);
    root.add<GameADS>();
    Object& badge = plate(root, at(kTop, {190, 64}, {0, 196})).object();
    auto& timer = badge.add<TIMER1>();
    timer.BOOST = nitroButton;
    timer.text =
        caption(badge, Slot{}.inset(6).row(0, 2, 0), {"Advert in", "Реклама через"}, kNote);
    timer.timer = label(badge, Slot{}.inset(6).row(1, 2, 0), "", kHudText.sized(24));
}

}  // namespace tamrin
