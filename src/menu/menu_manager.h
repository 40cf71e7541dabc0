#pragma once

#include <array>
#include <map>

#include "data/ladders.h"
#include "menu/screen_fader.h"
#include "platform/audio/audio.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "services/game_ads.h"

namespace tamrin {

/// The names of a competition's handlers.
struct ModeHandlers {
    const char* open;
    const char* close;
    std::array<const char*, 3> tiers;
    const char* leaveClosedTier;
};

/// By Mode.
extern const std::array<ModeHandlers, 5> kModeHandlers;

/// The main menu's controller. Its two hundred button handlers are rows of tables, one file for
/// each role, and are reached by name.
class MENU_MANAGER : public Component {
public:
    using Handler = std::function<void()>;

    MENU_MANAGER();

    /// Throws std::out_of_range for a name that no table holds.
    const Handler& handler(const std::string& name) const;
    void OPEN_URL(const std::string& url);
    /// Follows the house advert's link.
    void ___OPEN_URL(const std::string& url);

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    // Start-up and the main window.
    WIRE(Object, MAIN_MENU_WIN);
    WIRE(Object, GDPR_UI);
    WIRE(Object, WELCOME_WINDOW);
    WIRE(Object, WELCOME_TAP);
    WIRE(Object, WELCO_TEXT);   ///< on the splash while the fader runs
    WIRE(Object, WELCO_TEXT2);  ///< and afterwards
    WIRE(Object, LOADING_);
    WIRE(Text, PROGRESS_TEXT);
    WIRE(ScreenFader, fader);
    WIRE(VignetteEffect, EFFECT);
    WIRE(VintageEffect, PC2);
    WIRE(BloomEffect, bloom);
    ClipPtr CLICK, START_SND, OPEN, COLOR_SND;

    // Choosing what to play.
    struct ModeMenu {
        Ref<Object> window;
        Ref<Object> closedTier;  ///< says that a tier is still locked
        std::array<Ref<Image>, 3> tabs;
        std::array<Ref<Object>, 3> levels;
    };
    std::array<ModeMenu, 5> modes;             ///< by Mode
    std::array<Ref<Image>, 3> mapTiles;        ///< by MapCode
    std::array<Ref<Image>, 4> weatherBorders;  ///< by the saved choice
    WIRE(Object, WEATHER_SETUP);
    WIRE(Object, SNOW_BLOCK);
    WIRE(Object, RAIN_BLOCK);
    WIRE(Object, ZAMOK_DRIFT);
    WIRE(Object, ZAMOK_DRAG);
    WIRE(Object, OPEN_DRIFT);
    WIRE(Object, OPEN_DRAG);
    WIRE(Object, CLOSED_DRIFT_);
    WIRE(Object, CLOSED_DRAG_);
    WIRE(Object, CLOSED_WINDOW);

    // Settings.
    struct VolumeControl {
        Ref<Slider> slider;
        Ref<Text> label;
    };
    struct LanguageControl {
        Ref<Image> flag;
        Ref<Text> name;
    };
    WIRE(Object, OPTIONS_WINDOW);
    WIRE(Object, AUDIO_OPTIONS);
    WIRE(Object, GAME_OPTIONS);
    WIRE(Object, CONTROL_OPTIONS);
    WIRE(Object, VIDEO_OPTIONS);
    WIRE(Object, TILT_OPTIONS);
    WIRE(Object, CAR_SETUP_WINDOW);
    WIRE(Object, CAR_SETUP_WINDOW2);
    WIRE(Object, CLEAR_CONFIG_WINDOW);
    WIRE(Object, CLEAR_DATA_WINDOW);
    std::map<std::string, Ref<Button>> optionButtons;  ///< by the handler that each calls
    std::array<Ref<Image>, 4> CARSET_IMG;              ///< ABS, TCS, ESP and the emblem
    VolumeControl MASTER_VOLUME, ENGINE_VOLUME, RADIO_VOLUME;
    std::vector<LanguageControl> languageControls;
    TexturePtr RUS_LANG, ENG_LANG;

    // The garage.
    WIRE(MeshRenderer, CAR_OBJ);
    WIRE(Object, CAR_OBJ_STYLE);
    WIRE(Object, COLOR_MENU_CHOOSE);
    WIRE(Object, STANDART_COLORS);
    WIRE(Object, RIMS_MENU);
    WIRE(Object, STYLE_MENU);
    std::vector<TexturePtr> paints;    ///< by PaintId
    std::vector<TexturePtr> liveries;  ///< as kLiveries
    MaterialPtr DISKI, WHEEL, GRASS_COLOR;
    TexturePtr NORM_WHEEL;

    // Extras.
    WIRE(Object, REKLAMA);
    WIRE(Object, ADS_BANNER);
    WIRE(Object, ADS_WINDOW);
    WIRE(Object, REK);
    WIRE(Object, REK_WIN);
    WIRE(Object, MORE_);
    WIRE(Object, MORE_GAME_WIN);
    WIRE(Object, BOOKS_);
    WIRE(Object, VK_GAME_WIN);
    WIRE(Object, RATE_GAME_WIN);
    WIRE(Object, QUIT_GAME_WIN);

private:
    enum class Vignette { Kept, On, Off };
    enum class Click { Heard, Silent };

    /// A handler that swaps windows, and may then do something more.
    struct Move {
        const char* name;
        Vignette vignette;
        std::vector<const Ref<Object>*> hides;
        std::vector<const Ref<Object>*> shows;
        Handler then{};
    };

    /// A row of buttons that write one key.
    struct Setting {
        struct Option {
            const char* handler;
            int value;
        };

        IntKey key;
        int* field;
        std::vector<Option> options;
        int savedExcess = 0;  ///< what the key holds above the field
    };

    // menu_manager.cpp
    void addMoves(Click click, const std::vector<Move>& moves);
    /// Adds a step to the end of a handler.
    void extend(const std::string& name, Handler step);
    void showStartWindows(int firstLaunch, int firstGame);
    void showProgress();
    void announceUnlockedModes();
    void showSplashIfAlone();
    void followSplash();
    void refresh();
    void showLoadingIfDue();

    // menu_settings.cpp
    void addSettingHandlers();
    void addSettingPages();
    void addSettingEffects();
    void loadSettings();
    void changeVolume(const VolumeControl& control, FloatKey key);
    void applyRenderScale();
    void showLanguage();
    void showSettings();
    void applyPictureSettings();

    // menu_modes.cpp
    void addFreeRideHandlers();
    void addModeHandlers();
    void addLaunchHandlers();
    void selectTier(Mode mode, int tier);
    void showTabs(const ModeMenu& menu, int chosenTier);
    void showMapChoice();
    void showWeatherChoice();
    void launch(SceneId scene);

    // menu_garage.cpp
    void addGarageHandlers();
    void showCar();
    void UPDATE_COLORS_();
    void UPDATE_RIMS_();
    void UPDATE_SKINS_();

    // menu_extras.cpp
    void addExtraWindows();
    void addAdvertHandlers();

    std::map<std::string, Handler> handlers_;
    std::vector<Setting> settings_;
    AdvertSlot interstitial{AdvertSlot::Kind::Interstitial, AdvertSlot::Placing::Menu};
    AdvertSlot rewardBasedVideo{AdvertSlot::Kind::Rewarded, AdvertSlot::Placing::Menu};

    // Copies of the saved choices.
    int CONTROL_STYLE = 0, CONTROL_TYPE = 0, TILT_ = 0, STERRING_HELP = 0, GEAR_ = 0, CAM_ = 0;
    int ABS_ = 0, TCS_ = 0, ESP_ = 0, DEFORM_ = 0, BPAN_ = 0, HANDS_ = 0;
    int STORY_ = 0, TRAFFIC_ = 0, POLICE_ = 0, ANIAMLS_ = 0;
    int TEXTURE_QUALITY = 0, DISTANCE_VIEW = 0, TERRAIN_QUALITY = 0, GRASS_ = 0;
    int MOTION_BLUR = 0, BLOOM_FX = 0, FPS_ = 0;
    int RIMS_ = 0, select_map = 0, select_weather_memory = 0;
};

}  // namespace tamrin
