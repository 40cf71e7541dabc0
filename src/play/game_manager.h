#pragma once

#include "data/ladders.h"
#include "platform/audio/audio.h"
#include "platform/render/material.h"
#include "platform/scene/scene.h"
#include "services/game_ads.h"

namespace tamrin {

class DriftGame;
class Image;
class RallyGame;
class Text;
class VignetteEffect;
class VintageEffect;

/// The controller of a play scene: its start, its panels, the pause, and the results of a level.
class GAME_MANAGER : public Component {
public:
    // The HUD and the panels.
    WIRE(Object, UI);
    WIRE(Object, LAODING);
    WIRE(Object, PHONE);   ///< a level's intro, or the summer chapter's
    WIRE(Object, PHONE2);  ///< the second map's
    WIRE(Object, PHONE3);  ///< the winter map's
    WIRE(Object, TIME_);   ///< the parking and drag clock, shown at the go
    WIRE(Object, START_1);
    WIRE(Object, START_2);
    WIRE(Object, START_3);

    // The phone menu and photo mode.
    WIRE(Object, MENU_PHONE);
    WIRE(Object, phone_mainmenu);
    WIRE(Object, phone_restart);
    WIRE(Object, phone_menu);
    WIRE(Object, phone_quit);
    WIRE(Object, FOTO_BACk);
    WIRE(Object, blight1);  ///< what would spoil a photo
    WIRE(Object, blight2);

    // Results and failures.
    WIRE(Object, PARKOVKA_WIN);
    WIRE(Object, PARKOVKA_FALIE);
    WIRE(Object, PARKOVKA_1_ST);
    WIRE(Object, PARKOVKA_2_ST);
    WIRE(Object, PARKOVKA_3_ST);
    WIRE(Object, FALIED);   ///< busted
    WIRE(Object, FALIED2);  ///< drowned
    WIRE(Object, BANDIT_FALIED);

    // The camera's effects.
    WIRE(VignetteEffect, EFFFECT1);  ///< also the signal that holds the car
    WIRE(VintageEffect, PC2);

    // The car's paint, damage and dirt.
    WIRE(Object, CAR_OBJ);             ///< the painted body
    WIRE(Object, CAR_OBJ_);            ///< the car's root
    std::vector<TexturePtr> paints;    ///< by PaintId
    std::vector<TexturePtr> liveries;  ///< by STYLES_ - 1
    Ref<Image> CAR_LEVEL_IMG;
    WIRE(Object, CAR_DANGER);
    WIRE(Object, LIGHT_SMOKE);
    WIRE(Object, HARD_SMOKE);
    MaterialPtr WHEEL = makeMaterial();
    TexturePtr NORM_WHEEL, DIRT_WHEEL, SNOW_WHEEL;
    MaterialPtr GRAZZ = makeMaterial();   ///< dirt on the tyres
    MaterialPtr GRAZZ2 = makeMaterial();  ///< dust on the body
    MaterialPtr GRAZZ3 = makeMaterial();  ///< mud on the body

    // The world. Only free ride has a puzzle and mini-games.
    WIRE(Object, ANIMALS);
    Template SNOW_FX, SUMMER_FX;
    Ref<Object> PUZZLE_IMG;
    Ref<Text> PUZZLE_FOUND;
    Ref<DriftGame> driftGame;
    Ref<RallyGame> rallyGame;
    Ref<Object> DRIFT_UI, RALLY_UI;  ///< their offer and result panels
    Ref<Object> COUNTER;             ///< their countdown

    ClipPtr PHONE_SMS, CLICK, START_SND, START_SND2;

    void onCreate() override;
    void onEnable() override;
    void onFirstFrame() override;
    void onFrame() override;

    // The phone menu.
    void PAUSE();
    void CLOSE_PHONE();
    void RESTART_PHONE() { turnPage(phone_mainmenu, phone_restart); }
    void RESTART_PHONE_YES();
    void RESTART_PHONE_NO() { turnPage(phone_restart, phone_mainmenu); }
    void MAINMENU_PHONE() { turnPage(phone_mainmenu, phone_menu); }
    void MAINMENU_PHONE_YES();
    void MAINMENU_PHONE_NO() { turnPage(phone_menu, phone_mainmenu); }
    void QUIT_PHONE();
    void QUIT_PHONE_YES();
    void QUIT_PHONE_NO() { turnPage(phone_quit, phone_mainmenu); }
    void FOTO_MODE();
    void FOTO_MODE_BACK();

    // The other panels.
    void CLOSE_SMS() { closeIntro(PHONE); }
    void CLOSE_SMS2() { closeIntro(PHONE2); }
    void CLOSE_SMS3() { closeIntro(PHONE3); }
    void RESTART_FALIED_PARKOVKA() { leaveFailure(sceneIndex()); }
    void CLOSE_FALIED_PARKOVKA() { leaveFailure(kMenuScene); }
    void CLOSE_WIN_PARKOVKA();
    void RESTART_();
    void QUIT_();
    void SHOW_PUZZLE();
    void CLOSE_PUZZLE();
    void SHOW_ADMOB() { interstitial.show(); }
    void SHOW_VIDNET();
    void SHOW_CAMERAS() {}
    void SHOW_CAMERAS2() {}
    void HIDE_CAMERAS() {}

    /// While it is on, the car gets no gas or steering and stands on its handbrake.
    void holdCar(bool held);
    /// For a mini-game's panel: no time, sound or HUD.
    void freezeWorld();
    /// Time and sound go on, and the car is let go. The HUD stays as it is.
    void thawWorld();

private:
    // Start-up.
    void resetFlags();
    void applySettings();
    void chooseIntro();
    void chooseChapterIntro();
    void showIntro(const Ref<Object>& intro);
    void giveHudBack();

    // The car's look.
    void paintCar();
    void washCar();
    void showDamage();
    void fadeTyreDirt();
    void gatherBodyDirt();
    void fadeBodyDirt();

    // The frame.
    void runFreeRide();
    void watchFreeRideFailures();
    void failRide(const Ref<Object>& panel);
    void runStartLights();
    void servePauseRequest();
    bool serveBackKey();
    void settleHudSoundAndTime();
    bool introShown() const;
    void setSound(bool on);

    // Results.
    void processResults();
    void finishOnTime(Mode mode, float time, int& flag);
    void finishDrift();
    void failDrift();
    void failLevel();
    void award(const Ladder& ladder, int place);
    void showResult(const Ref<Object>& panel);

    // Panels.
    bool phoneMayOpen() const;
    void openPhone();
    void turnPage(const Ref<Object>& from, const Ref<Object>& to);
    void closeIntro(const Ref<Object>& intro);
    void leaveFailure(int scene);
    void leaveFor(int scene);

    // Adverts.
    void offerAdvert(AdvertSlot& fallback);
    Routine SHOW_REKLAMA_1(bool withAdvert);
    AdvertSlot interstitial{AdvertSlot::Kind::Interstitial};
    AdvertSlot rewardBasedVideo{AdvertSlot::Kind::Rewarded};
    bool leavingWin_ = false;
};

}  // namespace tamrin
