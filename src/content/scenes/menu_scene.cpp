// The main menu: the car on a turntable in its garage, under the menu's windows.

#include "content/art/car/paints.h"
#include "content/art/car/tamrin.h"
#include "content/art/menu/emblems.h"
#include "content/art/menu/garage_room.h"
#include "content/scenes/scenes.h"
#include "content/screens/menu/menu_screens.h"
#include "content/sound/sounds.h"
#include "content/weather/weather.h"
#include "data/garage.h"
#include "platform/device/device.h"
#include "platform/scene/scene.h"

namespace tamrin {
namespace {

constexpr float kDesignFieldOfView = 38;  // degrees over the design height
constexpr float kCarHeading = 238;

class Spin : public Component {
public:
    // Scaling by the frame time keeps the speed the same at any frame rate: at 22 degrees a
    // second, a full turn takes about 16.4 seconds.
    void onFrame() override {
        constexpr float kRate = -22;  // degrees a second
        object().setLocalRotation(object().localRotation() * yaw(kRate * frameTime()));
    }
};

/// Swings to and fro, which keeps the car's nose and flank in view.
class Sway : public Component {
public:
    // The angle is worked out afresh from the elapsed time, so no rounding error builds up in the
    // rotation. It starts at 238, the heading that the stand is created with, so the first frame
    // does not jump; after 7.5 seconds it reaches 262, and after 22.5 seconds 214.
    void onFrame() override {
        constexpr float kReach = 24, kPeriod = 30;  // degrees, seconds
        time_ += frameTime();
        object().setLocalRotation(yaw(kCarHeading + kReach * std::sin(2 * kPi * time_ / kPeriod)));
    }

private:
    float time_ = 0;
};

/// Scales the view as the canvas is scaled, so that the car keeps its place among the controls.
class FitView : public Component {
public:
    // Tallness is the screen's height in canvas units over the design height, so 1 keeps the 38
    // degrees. The tangent of the half angle is scaled, not the angle, because the visible height
    // grows with the tangent: a tallness of 1.25 gives about 46.6 degrees, not 47.5.
    void onLateFrame() override {
        const float tallness = device::screenSize().y / Canvas::scale() / Canvas::kDesignHeight;
        object().get<Camera>()->fieldOfView =
            2 * degrees(std::atan(std::tan(radians(kDesignFieldOfView / 2)) * tallness));
    }
};

/// The menu's tune follows the music slider.
class MenuMusic : public Component {
public:
    // Reads the setting each frame, so a change is heard at once; full volume on the slider plays
    // at 0.7.
    void onFrame() override {
        object().get<AudioSource>()->setVolume(keys::RADIO_VOLUME.get() * 0.7f);
    }
};

Object& addCamera(MENU_MANAGER& menu) {
    Object& camera = Object::create("Main Camera");
    camera.setPosition({-1.3f, 1.5f, -6.7f});
    camera.lookAt({-1.02f, 0.82f, 0});
    camera.add<Camera>();
    camera.add<FitView>();
    camera.add<AudioListener>();
    menu.EFFECT = camera.add<VignetteEffect>();
    menu.PC2 = camera.add<VintageEffect>();
    menu.bloom = camera.add<BloomEffect>();
    // Both effects are attached but start switched off, and the menu keeps their handles to switch
    // them; the vignette stays as it was added.
    menu.PC2->setEnabled(false);
    menu.bloom->setEnabled(false);

    auto& music = camera.add<AudioSource>();
    music.clip = clip(Sound::menuTheme);
    music.loop = music.playsWhenEnabled = true;
    // Silent until MenuMusic first writes the player's own volume, so the theme cannot start too
    // loud.
    music.setVolume(0);
    camera.add<MenuMusic>();
    return camera;
}

template <class Motion>
MeshRenderer& addCarOnTurntable(Object& parent) {
    // Motion turns this stand, which carries both turntable and car, so they turn as one. Sway
    // overwrites the stand's local rotation, so any placing or tilting belongs on the parent.
    Object& stand = parent.addChild("stand", Vec3{0}, yaw(kCarHeading));
    stand.add<Motion>();
    addTurntable(stand);
    return *addTamrin(stand, false).body;
}

/// The livery window's car is a model that stands close to the lens, before a backdrop.
MeshRenderer& addLiveryPreview(Object& camera, MENU_MANAGER& menu) {
    // A child of the camera, so the preview keeps its place in the view. Along the view the model
    // is at 1.1 and the backdrop at 1.75, which puts the car in front.
    Object& studio = camera.addChild("CAR_OBJ_STYLE");
    studio.setActive(false);
    menu.CAR_OBJ_STYLE = studio;
    Object& backdrop = studio.addChild("backdrop", {0, 0, 1.75f});
    backdrop.setLocalScale(Vec3{1.7f});
    addStudioBackdrop(backdrop);
    Object& model = studio.addChild("model", {0, -0.1f, 1.1f}, euler(-11, 0, 0));
    model.setLocalScale(Vec3{0.185f});
    return addCarOnTurntable<Spin>(model);
}

void giveAssets(MENU_MANAGER& menu) {
    menu.CLICK = clip(Sound::click);
    menu.START_SND = clip(Sound::launch);
    menu.OPEN = clip(Sound::unlock);
    menu.COLOR_SND = clip(Sound::paint);
    menu.RUS_LANG = russianFlag();
    menu.ENG_LANG = englishFlag();
    // Paints are numbered from 0 but liveries from 1, so liveries[0] holds carLivery(1). Code that
    // indexes the list must allow for that shift.
    for (int paint = 0; paint < kPaintCount; ++paint) menu.paints.push_back(carPaint(paint));
    for (int livery = 1; livery <= kLiveryCount; ++livery)
        menu.liveries.push_back(carLivery(livery));
    menu.DISKI = tamrinMaterials().DISKI;
    menu.WHEEL = tamrinMaterials().WHEEL;
    menu.NORM_WHEEL = tamrinMaterials().NORM_WHEEL;
    menu.GRASS_COLOR = groundMaterials().GRASS_COLOR;
}

}  // namespace

void buildMenuScene() {
    Object& controller = Object::create("MENU_MANAGER");
    auto& menu = controller.add<MENU_MANAGER>();
    menu.fader = controller.add<ScreenFader>();
    controller.add<GameADS>();
    giveAssets(menu);

    Object& camera = addCamera(menu);
    addGarageRoom();
    menu.CAR_OBJ = addCarOnTurntable<Sway>(Object::create("CAR_OBJ"));

    Object& canvas = kit::canvas("menu", kit::kPanelLayer);
    addMainWindow(canvas, menu);
    addPlayWindows(canvas, menu);
    addSettingsPages(canvas, menu);
    // The preview is built as an argument, so its car's renderer exists before the garage windows
    // that receive it. It hangs on the camera, which must have been made by then.
    addGarageWindows(canvas, menu, addLiveryPreview(camera, menu));
    addExtraWindows(canvas, menu);
    addStartWindows(canvas, menu);
    menu.LOADING_ = kit::loadingPanel("LOADING_");
}

}  // namespace tamrin
