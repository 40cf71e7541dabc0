/*
 * Turns fast driving into experience, and each full bar into a level with one upgrade to choose.
 * The frame step gathers experience and opens the panel; the player picks a row, and closing the
 * panel empties the bar, raises the level and saves. Upgrade levels live in the shared state, and
 * a flag there tells the player's car to apply them again.
 */
#include "vehicle/driver_xp.h"

#include "data/achievements.h"
#include "data/blackboard.h"
#include "data/keys.h"
#include "platform/scene/scene.h"

namespace tamrin {
namespace {

constexpr int kTopStep = 9;
constexpr float kProgressPerLevel = 0.383f;  // percent
constexpr float kLeastSpeed = 60;            // km/h; slower driving teaches nothing
constexpr float kLeastRpm = 2200;
constexpr float kMostExperience = 100;  // bars; a bar that the panel cannot take stops filling
constexpr float kAdvertDelay = 10;      // seconds

struct UpgradeStore {
    // A reference, so raising a level through the table changes the shared state directly.
    int& level;
    IntKey key;
};

/// By DRIVER_XP::Upgrade.
const UpgradeStore kUpgrades[] = {
    {shared.DRIVER_XP.SPEED_UPGARDE, keys::MAX_SPEED},
    {shared.DRIVER_XP.STEER_UPGRADE, keys::STEER},
    {shared.DRIVER_XP.ENGINE_UPGRADE, keys::ENGINE},
    {shared.DRIVER_XP.BRAKE_UPGRADE, keys::BRAKE},
    {shared.DRIVER_XP.CARCAS_UPGRADE, keys::CARCAS},
};

constexpr std::pair<int, Achievement> kLevelAchievements[] = {
    {6, achievement_the_first_experience},         {12, achievement_with_my_eyes_closed},
    {18, achievement_a_master_of_control},         {24, achievement_the_perfection_of_driving},
    {30, achievement_the_driver_of_the_president}, {36, achievement_the_driver_of_god},
};

bool fullyUpgraded() {
    return std::ranges::all_of(kUpgrades, [](const auto& each) { return each.level >= kTopStep; });
}

}  // namespace

void DRIVER_XP::onCreate() {
    shared.DRIVER_XP.SET_PARAM = 0;
    for (const auto& [level, key] : kUpgrades) level = key.get();
    XP_LINE->fill = XP_FLOAT = keys::XP.get();
    // A stored level below 1 is taken as 1, because gainExperience divides by it.
    PLAYER_LEVEL = std::max(keys::PLAYER_LEVEL.get(), 1);
    PLAYER_LEVEL_TEXT->text = std::to_string(PLAYER_LEVEL);
    showExperience(false);
    UPDATE_PARAMS();
}

void DRIVER_XP::UPDATE_PARAMS() {
    for (int upgrade = 0; upgrade < kUpgradeCount; ++upgrade) {
        const int level = kUpgrades[upgrade].level;
        // Step 0 fills a tenth of the line and step 9 all of it. A level outside the range leaves
        // the line as it was.
        if (level >= 0 && level <= kTopStep) rows[upgrade].line->fill = (level + 1) / 10.f;
    }
}

void DRIVER_XP::onFrame() {
    // The latch allows one save for each pause; it opens again only after time has been seen
    // running at full speed.
    if (timeScale() == 0 && !std::exchange(save, true)) saveExperience();
    showNotice();
    // The request is set further down in this step, by openUpgradePanel, so the announcement comes
    // in the next frame.
    if (std::exchange(CHK_UPGRADE2, false)) announceLevelUp();
    if (shown(XP_PANEL)) XP_LINE->fill = XP_FLOAT;
    if (everyNthFrame(50)) {
        if (timeScale() == 1) save = false;
        // Without the HUD another panel is up, and closing this one would let the car go under it.
        if (XP_FLOAT > 0.99f && !shown(UPGRADE_PANEL) && !fullyUpgraded() && shown(UI))
            openUpgradePanel();
    }
    if (everyNthFrame(60)) gainExperience();
}

void DRIVER_XP::showNotice() {
    if (timer <= 0) return;
    timer -= frameTime();
    // Snapping to 0 hides the window one last time; after that the early return leaves it alone.
    if (timer < 0.1f) timer = 0;
    setShown(UPGR_WIN, timer > 0);
}

void DRIVER_XP::gainExperience() {
    if (playerSpeed() <= kLeastSpeed || shared.VHCCarControllerV2.my_rpm <= kLeastRpm ||
        XP_FLOAT >= kMostExperience)
        return;
    // One frame's time is added in every 60 frames, so the frame rate cancels out: at level 1 the
    // bar fills in about a minute of fast driving, at level 4 in about four.
    XP_FLOAT += frameTime() / PLAYER_LEVEL;
    // With nothing left to upgrade the bar starts over, just short of the 0.99 that opens the
    // panel.
    if (XP_FLOAT > 0.98f && fullyUpgraded()) XP_FLOAT = 0;
}

void DRIVER_XP::openUpgradePanel() {
    audio::playOneShot(LEVEL_UP);
    for (int upgrade = 0; upgrade < kUpgradeCount; ++upgrade) {
        rows[upgrade].button->interactable = kUpgrades[upgrade].level < kTopStep;
        hide(rows[upgrade].chosen);
    }
    hide(UPGRADE_PANEL_OK);
    showExperience(false);
    show(UPGRADE_PANEL);
    shared.BOOK.BOOK_PICKUP = kPauseRequested;
    CHK_UPGRADE2 = true;
}

void DRIVER_XP::announceLevelUp() {
    audio::playOneShot(SND);
    timer = 4;
    // The bar is saved still full and the level not yet raised, so a player who quits before
    // choosing gets the panel again.
    saveExperience();
    shared.DRIVER_XP.SET_PARAM = 1;
    // The level is the one just completed: the achievement for 6 comes when the bar of level 6
    // fills, before closing the panel makes it 7.
    for (const auto& [level, achievement] : kLevelAchievements)
        if (level == PLAYER_LEVEL) reportAchievement(achievement);
}

void DRIVER_XP::pick(Upgrade upgrade) {
    if (kUpgrades[upgrade].level < kTopStep) ++kUpgrades[upgrade].level;
    // All rows are locked after one pick, so a level-up grants a single step.
    for (const Row& row : rows) row.button->interactable = false;
    show(rows[upgrade].chosen);
    show(UPGRADE_PANEL_OK);
    UPDATE_PARAMS();
}

/// Everything that the level-up grants is saved here at once, so that it cannot be had twice.
void DRIVER_XP::CLOSE_UPGARDE_PANEL() {
    XP_LINE->fill = XP_FLOAT = 0;
    PLAYER_LEVEL_TEXT->text = std::to_string(++PLAYER_LEVEL);
    addProgress(kProgressPerLevel);
    for (const auto& [level, key] : kUpgrades) key.set(level);
    // This flushes the preferences, so it has to follow the upgrade levels set above.
    saveExperience();
    shared.DRIVER_XP.SET_PARAM = 1;

    hide(UPGRADE_PANEL);
    show(UI);
    shared.BOOK.BOOK_PICKUP = kResumeRequested;
    shared.TIMER1.sec = kAdvertDelay;
}

void DRIVER_XP::showExperience(bool open) {
    setShown(BUTTON_SHOW, !open);
    setShown(BUTTON_HIDE, open);
    setShown(XP_PANEL, open);
}

void DRIVER_XP::saveExperience() {
    keys::PLAYER_LEVEL.set(PLAYER_LEVEL);
    keys::XP.set(XP_FLOAT);
    prefs::flush();
}

}  // namespace tamrin
