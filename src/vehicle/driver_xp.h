#pragma once

#include <array>

#include "platform/audio/audio.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

namespace tamrin {

/// The driver's experience and level. Each new level buys one step of one of five upgrades. It
/// works through pauses, so it sits on an object that is never hidden.
class DRIVER_XP : public Component {
public:
    enum Upgrade { kSpeed, kSteering, kEngine, kBrake, kBody, kUpgradeCount };

    /// An upgrade's line on the level-up panel.
    struct Row {
        Ref<Image> line;     ///< its level as a bar
        Ref<Button> button;  ///< picks it
        Ref<Object> chosen;  ///< says that it was picked
    };
    std::array<Row, kUpgradeCount> rows;

    WIRE(Image, XP_LINE);
    WIRE(Text, PLAYER_LEVEL_TEXT);
    WIRE(Object, XP_PANEL);
    WIRE(Object, BUTTON_SHOW);
    WIRE(Object, BUTTON_HIDE);
    WIRE(Object, UPGRADE_PANEL);
    WIRE(Object, UPGRADE_PANEL_OK);
    WIRE(Object, UPGR_WIN);  ///< the notice after a level-up
    WIRE(Object, UI);
    ClipPtr LEVEL_UP, SND;

    void onCreate() override;
    void onFrame() override;

    void UPGRADE_SPEED() { pick(kSpeed); }
    void UPGRADE_STEER() { pick(kSteering); }
    void UPGRADE_ENGINE() { pick(kEngine); }
    void UPGRADE_BRAKE() { pick(kBrake); }
    void UPGRADE_CARCAS() { pick(kBody); }
    void CLOSE_UPGARDE_PANEL();
    void SHOW_PANEL() { showExperience(true); }
    void CLOSE_PANEL() { showExperience(false); }
    void UPDATE_PARAMS();

private:
    void showNotice();
    void announceLevelUp();
    void openUpgradePanel();
    void gainExperience();
    void pick(Upgrade upgrade);
    void showExperience(bool open);
    void saveExperience();

    float XP_FLOAT = 0;  ///< towards the next level, 0..1
    int PLAYER_LEVEL = 1;
    bool CHK_UPGRADE2 = false;  ///< the panel opened in the last frame
    float timer = 0;            ///< seconds left of the notice
    bool save = false;          ///< this pause has been saved
};

}  // namespace tamrin
