// The settings pages and the two resets.

#include "menu/first_launch.h"
#include "menu/menu_manager.h"
#include "platform/device/device.h"
#include "platform/render/settings.h"
#include "services/vibration.h"

namespace tamrin {
namespace {

// Ties each settings button to a saved key and a live field through the table settings_. A press
// writes both, loadSettings fills the fields from the keys at start-up, and showSettings and
// applyPictureSettings carry them to the buttons and the graphics on each refresh. Volumes,
// language and render scale take effect through their own methods instead. The two resets also
// live here, each followed by quitting.
constexpr int kResolutionExcess = 10;
constexpr int kFrameRate = 60;

/// Saved values can be anything, so sums and products of them are worked out wide.
int narrowed(long long value) {
    // The limit fits an int with room to spare, so a small number can be added later without
    // overflow: 3,000,000,000 becomes 1,000,000,000.
    constexpr long long kLimit = 1'000'000'000;
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

/// `brightValue` of the setting shows the icon in full, and its opposite faint.
void showIcon(const Ref<Image>& icon, int setting, int brightValue) {
    // Any other value leaves the icon as it was.
    if (setting == 0 || setting == 1)
        icon->color = kWhite.withAlpha(setting == brightValue ? 1 : 0.5f);
}

}  // namespace

// The table is filled before the handlers are made, because each handler keeps a reference to its
// row. Adding rows or assigning settings_ again afterwards would leave those references dangling.
void MENU_MANAGER::addSettingHandlers() {
    auto& mirrors = shared.MENU_MANAGER;
    // clang-format off
    settings_ = {
        {keys::CONTROL_STYLE, &CONTROL_STYLE, {{"_SET_ARCADE_", 0}, {"_SET_SIMLUATOR_", 1}}},
        {keys::CONTROL, &CONTROL_TYPE, {{"SET_CONTROL_1", 0}, {"SET_CONTROL_2", 1}, {"SET_CONTROL_3", 2}}},
        {keys::TILT, &TILT_, {{"_SET_TILT_LOW", 1}, {"_SET_TILT_MED", 2}, {"_SET_TILT_HIGH", 3}}},
        {keys::HELP, &STERRING_HELP, {{"SET_HELP_0", 0}, {"SET_HELP_1", 1}, {"SET_HELP_2", 2}, {"SET_HELP_3", 3}}},
        {keys::GEAR, &GEAR_, {{"SET_GEAR_OFF", 0}, {"SET_GEAR_ON", 1}}},
        {keys::CAM, &CAM_, {{"SET_CAM_OFF", 0}, {"SET_CAM_ON", 1}}},
        {keys::VIBRATOR, &mirrors.VIBRATOR, {{"_SET_VIBRATION_OFF", 0}, {"_SET_VIBRATION_ON", 1}}},
        {keys::ABS, &ABS_, {{"SET_ABS_OFF", 0}, {"SET_ABS_ON", 1}}},
        {keys::TCS, &TCS_, {{"SET_TCS_OFF", 0}, {"SET_TCS_ON", 1}}},
        {keys::ESP, &ESP_, {{"SET_ESP_OFF", 0}, {"SET_ESP_ON", 1}}},
        {keys::DEFORM, &DEFORM_, {{"SET_DEFORM_OFF", 0}, {"SET_DEFORM_ON", 1}}},
        {keys::BPAN, &BPAN_, {{"SET_BPAN_OFF", 0}, {"SET_BPAN_ON", 1}}},
        {keys::HANDS, &HANDS_, {{"SET_HANDS_OFF", 0}, {"SET_HANDS_ON", 1}}},
        {keys::STORY, &STORY_, {{"SET_STORY_OFF", 0}, {"SET_STORY_ON", 1}}},
        {keys::TRAFFIC, &TRAFFIC_, {{"SET_TRAFFIC_OFF", 0}, {"SET_TRAFFIC_ON", 1}}},
        {keys::POLICE, &POLICE_, {{"SET_POLICE_OFF", 0}, {"SET_POLICE_ON", 1}}},
        {keys::ANIMALS, &ANIAMLS_, {{"SET_ANIMALS_OFF", 0}, {"SET_ANIMALS_ON", 1}}},
        {keys::TEXTURE, &TEXTURE_QUALITY, {{"SET_TEXTURE_LOW", 1}, {"SET_TEXTURE_MED", 2}, {"SET_TEXTURE_HIGH", 3}}},
        {keys::DISTANCE, &DISTANCE_VIEW, {{"SET_DISTANCE_LOW", 1}, {"SET_DISTANCE_MED", 2}, {"SET_DISTANCE_HIGH", 3}}},
        {keys::TERRAIN, &TERRAIN_QUALITY, {{"SET_TERRAIN_LOW", 1}, {"SET_TERRAIN_MED", 2}, {"SET_TERRAIN_HIGH", 3}}},
        {keys::GRASS, &GRASS_, {{"SET_GRASS_OFF", 0}, {"SET_GRASS_ON", 1}}},
        {keys::MOTION_BLUR, &MOTION_BLUR, {{"SET_MOTION_OFF", 0}, {"SET_MOTION_ON", 1}}},
        {keys::BLOOM, &BLOOM_FX, {{"SET_BLOOM_OFF", 0}, {"SET_BLOOM_ON", 1}}},
        {keys::FPS, &FPS_, {{"SET_FPS_OFF", 0}, {"SET_FPS_ON", 1}}},
        {keys::FILTERING, &mirrors.FILTERING, {{"_SET_FILTERING_OFF", 0}, {"_SET_FILTERING_ON", 1}}},
        {keys::RESOLUTION, &mirrors.RESOLUTION_PERCENT,
         {{"SET_RENDER_1", 60}, {"SET_RENDER_2", 75}, {"SET_RENDER_3", 80}, {"SET_RENDER_4", 85}, {"SET_RENDER_5", 90}},
         kResolutionExcess},
    };
    // clang-format on
    for (const Setting& setting : settings_)
        for (const Setting::Option& option : setting.options)
            handlers_[option.handler] = [this, &setting, value = option.value] {
                audio::playOneShot(CLICK);
                // The key holds the value plus the excess, which is 0 except for the resolution:
                // SET_RENDER_2 saves 85 while the field holds 75.
                setting.key.set(value + setting.savedExcess);
                *setting.field = value;
                // Compares addresses, not values, to recognise the resolution row. The new scale
                // is applied at once, as refresh does not do it.
                if (setting.field == &shared.MENU_MANAGER.RESOLUTION_PERCENT) applyRenderScale();
            };

    // The master volume also reaches the listener at once; the engine and radio handlers only
    // update the label and the key.
    handlers_["_MASTER_VOL"] = [this] {
        changeVolume(MASTER_VOLUME, keys::MASTER_VOLUME);
        audio::setListenerVolume(MASTER_VOLUME.slider->value());
    };
    handlers_["_ENGINE_VOL"] = [this] { changeVolume(ENGINE_VOLUME, keys::ENGINE_VOLUME); };
    handlers_["_RADIO_VOL"] = [this] { changeVolume(RADIO_VOLUME, keys::RADIO_VOLUME); };
    handlers_["CHANGE_LANGUAGE"] = [this] {
        audio::playOneShot(CLICK);
        int& language = shared.MENU_MANAGER.LANGUNAGE;
        // Anything other than English switches to English, so an odd saved value is put right by
        // one press.
        language = language == kEnglish ? kRussian : kEnglish;
        keys::LANGUAGE.set(language);
        showLanguage();
    };
}

// Works on handlers that addSettingHandlers has entered. The added steps run after the click, the
// key and the field have been dealt with.
void MENU_MANAGER::addSettingEffects() {
    extend("SET_BPAN_ON", [] { reportAchievement(achievement_it_bpan_baby); });
    extend("_SET_VIBRATION_ON",
           [] { IntenseVibration::Instance().Vibrate(kConfirmationPattern, -1); });
    // Motion blur and bloom exclude each other. Each one's ON handler clears the other's field and
    // key directly, without a second click sound, and the next refresh applies both.
    extend("SET_MOTION_ON", [this] { keys::BLOOM.set(BLOOM_FX = 0); });
    extend("SET_BLOOM_ON", [this] { keys::MOTION_BLUR.set(MOTION_BLUR = 0); });
    // Choosing tilt leads straight on to its sensitivity page, and TILT_BACK returns to the
    // controls.
    extend("SET_CONTROL_3", [this] {
        hide(CONTROL_OPTIONS);
        show(TILT_OPTIONS);
    });
}

void MENU_MANAGER::addSettingPages() {
    using enum Vignette;
    // clang-format off
    addMoves(Click::Heard, {
        {"OPTIONS_MENU", On, {&MAIN_MENU_WIN}, {&OPTIONS_WINDOW}},
        {"_AUDIO_OPTIONS_OPEN", Kept, {&OPTIONS_WINDOW}, {&AUDIO_OPTIONS}},
        {"__AUDIO_OPTIONS_BACK", Kept, {&AUDIO_OPTIONS}, {&OPTIONS_WINDOW}},
        {"_GAME_OPTIONS_OPEN", Kept, {&OPTIONS_WINDOW}, {&GAME_OPTIONS}},
        {"__GAME_OPTIONS_BACK", Kept, {&GAME_OPTIONS}, {&OPTIONS_WINDOW}},
        {"_CONTROLS_OPTIONS_OPEN", Kept, {&OPTIONS_WINDOW}, {&CONTROL_OPTIONS}},
        {"_CONTROLS_OPTIONS_BACK", Kept, {&CONTROL_OPTIONS}, {&OPTIONS_WINDOW}},
        {"_VIDEO_OPTIONS_OPEN", Kept, {&OPTIONS_WINDOW}, {&VIDEO_OPTIONS}},
        {"_VIDEO_OPTIONS_BACK", Kept, {&VIDEO_OPTIONS}, {&OPTIONS_WINDOW}},
        {"CAR_SETUP_OPEN", Kept, {&OPTIONS_WINDOW}, {&CAR_SETUP_WINDOW}},
        {"CAR_SETUP_CLOSE", Kept, {&CAR_SETUP_WINDOW}, {&OPTIONS_WINDOW}},
        {"CAR_SETUP_MORE", Kept, {&CAR_SETUP_WINDOW}, {&CAR_SETUP_WINDOW2}},
        {"CAR_SETUP_MORE_CLOSE", Kept, {&CAR_SETUP_WINDOW2}, {&CAR_SETUP_WINDOW}},
        {"TILT_BACK", Kept, {&TILT_OPTIONS}, {&CONTROL_OPTIONS}},
    });
    // These rows make no click. The two that clear data reset the keys first and then quit,
    // through the loop below; the live fields are not reloaded here, so the reset values are read
    // by loadSettings at the next start.
    addMoves(Click::Silent, {
        {"CONFIG_WINDOW", Kept, {&GAME_OPTIONS, &OPTIONS_WINDOW}, {&CLEAR_CONFIG_WINDOW}},
        {"DATA_WINDOW", Kept, {&GAME_OPTIONS, &OPTIONS_WINDOW}, {&CLEAR_DATA_WINDOW}},
        {"CLEAR_CONFIG_CANCEL", Kept, {&CLEAR_CONFIG_WINDOW}, {&GAME_OPTIONS}},
        {"CLEAR_DATA_CANCEL", Kept, {&CLEAR_DATA_WINDOW}, {&GAME_OPTIONS}},
        {"CLEAR_CONFIG", Kept, {&OPTIONS_WINDOW}, {}, resetSettings},
        {"CLEAR_PLAYER_DATA", Kept, {&OPTIONS_WINDOW, &CLEAR_DATA_WINDOW}, {&MAIN_MENU_WIN}, resetProgress},
    });
    // clang-format on
    for (const char* reset : {"CLEAR_CONFIG", "CLEAR_PLAYER_DATA"}) extend(reset, device::quit);
}

void MENU_MANAGER::loadSettings() {
    auto& mirrors = shared.MENU_MANAGER;
    // Takes off the excess that the handlers add: a saved resolution of 85 becomes 75. The
    // subtraction is done in long long, so even the lowest int cannot overflow.
    for (const Setting& setting : settings_)
        *setting.field = narrowed(static_cast<long long>(setting.key.get()) - setting.savedExcess);
    mirrors.CAR_COLOR = keys::COLOR.get();
    mirrors.STYLES_ = keys::STYLE.get();
    RIMS_ = keys::RIMS.get();
    select_map = keys::MAP.get();
    // Limited because kSunny is added to it when a free ride starts.
    select_weather_memory = narrowed(keys::WEATHERS.get());

    MASTER_VOLUME.slider->setValue(keys::MASTER_VOLUME.get());
    ENGINE_VOLUME.slider->setValue(keys::ENGINE_VOLUME.get());
    RADIO_VOLUME.slider->setValue(keys::RADIO_VOLUME.get());
    audio::setListenerVolume(keys::MASTER_VOLUME.get());
    audio::setListenerEnabled(true);

    mirrors.RES_X_ORI = keys::RES_X.get();
    mirrors.RES_Y_ORI = keys::RES_Y.get();
    // Needs the percentage read from settings_ and both original sizes, so it cannot move above
    // them.
    applyRenderScale();
    graphicsSettings().anisotropicFiltering = mirrors.FILTERING == 1;
    mirrors.LANGUNAGE = keys::LANGUAGE.get();
    showLanguage();
}

void MENU_MANAGER::changeVolume(const VolumeControl& control, FloatKey key) {
    const float volume = control.slider->value();
    // The slider's fraction is shown as a whole percentage, so 0.333 reads 33%; the key keeps the
    // unrounded value.
    control.label->text = std::to_string(std::lrint(volume * 100)) + "%";  // ties go to even
    key.set(volume);
}

void MENU_MANAGER::applyRenderScale() {
    auto& mirrors = shared.MENU_MANAGER;
    // The wide type carries the product, and multiplying comes before dividing because 75 / 100
    // alone would be 0: a width of 1920 at 75 gives 1440. The sum starts from the original size
    // each time, so repeated choices do not shrink the picture further.
    const long long percent = mirrors.RESOLUTION_PERCENT;
    graphicsSettings().renderWidth = mirrors.RES_X = narrowed(mirrors.RES_X_ORI * percent / 100);
    graphicsSettings().renderHeight = mirrors.RES_Y = narrowed(mirrors.RES_Y_ORI * percent / 100);
}

void MENU_MANAGER::showLanguage() {
    const bool russian = shared.MENU_MANAGER.LANGUNAGE != kEnglish;
    for (const LanguageControl& control : languageControls) {
        control.flag->sprite = russian ? RUS_LANG : ENG_LANG;
        control.name->text = russian ? "Русский" : "English";
    }
}

void MENU_MANAGER::showSettings() {
    for (const Setting& setting : settings_) {
        const int current = *setting.field;
        // A value that matches no option, such as a resolution of 70, leaves the row's buttons as
        // they were. Otherwise the current option's button is disabled and the others are enabled:
        // GEAR_ at 1 disables SET_GEAR_ON. Each option needs an entry in optionButtons, since at()
        // throws without one.
        if (std::ranges::count(setting.options, current, &Setting::Option::value) == 0) continue;
        for (const Setting::Option& option : setting.options)
            optionButtons.at(option.handler)->interactable = option.value != current;
    }
    // Like warning lamps, the assists' icons light up while the assist is off.
    showIcon(CARSET_IMG[0], ABS_, 0);
    showIcon(CARSET_IMG[1], TCS_, 0);
    showIcon(CARSET_IMG[2], ESP_, 0);
    // The emblem works the other way round and is bright while its setting is on.
    showIcon(CARSET_IMG[3], BPAN_, 1);
}

void MENU_MANAGER::applyPictureSettings() {
    PC2->setEnabled(MOTION_BLUR == 1);
    bloom->setEnabled(BLOOM_FX == 1);
    GraphicsSettings& graphics = graphicsSettings();
    // The frame rate target is the same for both values; only vertical sync follows the setting.
    // Any other value leaves both as they are.
    if (FPS_ == 0 || FPS_ == 1) {
        graphics.verticalSync = FPS_ == 1;
        graphics.targetFrameRate = kFrameRate;
    }
    // The setting counts from 1 and the quality levels from 0, so SET_TEXTURE_HIGH, which is 3,
    // selects level 2.
    if (TEXTURE_QUALITY >= 1 && TEXTURE_QUALITY <= 3) graphics.qualityLevel = TEXTURE_QUALITY - 1;
}

}  // namespace tamrin
