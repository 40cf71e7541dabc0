/*
 * Assembles the player's car with its sounds, damage, cabin, effects, HUD and camera. The order
 * follows what each step needs: the model supplies the wheels for the running gear, which yields
 * the controller that the next helpers fill in. The HUD must exist before the splashes, which use
 * its water warning, and before the views, which use its dials and light button. The camera
 * likewise precedes the views, because they configure the manager placed on it. Parts are passed
 * on as references to objects in the scene, and the Player returned collects those that other code
 * needs.
 */
#include "content/cars/player_car.h"

#include "content/art/car/tamrin.h"
#include "content/art/effects/effects.h"
#include "content/sound/sounds.h"
#include "data/blackboard.h"
#include "data/tags.h"
#include "menu/car_options.h"
#include "vehicle/camera_manager.h"
#include "vehicle/cameras.h"
#include "vehicle/dashboard.h"
#include "vehicle/look.h"
#include "vehicle/tyres.h"
#include "world/weather/water.h"
#include "world/weather/wet_glass.h"

namespace tamrin {
namespace {

// Hidden before anything is added to it, so effects and sounds put there wait until the object is
// shown.
Object& hiddenChild(Object& parent, std::string name) {
    Object& child = parent.addChild(std::move(name));
    hide(child);
    return child;
}

// The loop has no play call of its own: it follows whether the source is enabled.
void addLoop(Object& object, Sound sound, float volume) {
    auto& source = object.add<AudioSource>();
    source.clip = clip(sound);
    source.loop = source.playsWhenEnabled = true;
    source.setVolume(volume);
}

void giveSounds(VHCCarControllerV2& car) {
    car.engineStartClip = clip(Sound::engineStart);
    car.engineClipOn = clip(Sound::engineOn);
    car.engineClipOff = clip(Sound::engineOff);
    car.windClip = clip(Sound::wind);
    car.brakeClip = clip(Sound::brake);
    car.asphaltSkidClip = clip(Sound::skidAsphalt);
    car.grassSkidClip = clip(Sound::skidGrass);
    car.sandSkidClip = clip(Sound::skidSand);
    car.SNOW1SkidClip = clip(Sound::skidSnow);
    car.SNOW2SkidClip = clip(Sound::skidIce);
    car.SNOW3SkidClip = clip(Sound::skidIceDrift);
    car.gearShiftingClips = gearShiftTakes();
    car.crashClips = crashTakes();
    // Landing has its own child and source, apart from those of the car, and LAND_SND sits beside
    // that source.
    Object& landing = car.object().addChild("Landing sound");
    landing.add<AudioSource>();
    landing.add<LAND_SND>().SND = landingTakes();
}

void giveBody(VHCCarControllerV2& car, const TamrinModel& model) {
    car.chassis = model.chassis;
    car.headLights.assign(model.headLights.begin(), model.headLights.end());
    // Read once, while the car is built, so the weather must already be chosen by then.
    car.headLightsOn = shared.MENU_MANAGER.WEATHER == kNight;
    car.brakeLights.assign(model.brakeLights.begin(), model.brakeLights.end());
    car.reverseLights.assign(model.reverseLights.begin(), model.reverseLights.end());
    // A dent is about a metre across and at most 14 cm deep.
    car.deformableMeshFilters.assign(model.dentable.begin(), model.dentable.end());
    // Together with the next line this sets the depth: 0.018 * 8 = 0.144 m, the 14 cm above.
    // Changing either one changes the limit.
    car.damageUnit = 0.018f;
    car.maximumDamage = 8;
    car.randomizeVertices = 300;
    // These effects are handed over uncalled, for the controller to create when it needs them. The
    // exhaust further down is made at once, on a child of the model's exhaust.
    car.contactSparkle = effects::sparks;
    car.wheelSlipAsphalt = effects::asphaltSmoke;
    car.wheelSlipSand = effects::sandDust;
    car.wheelSlipGrass = effects::grassDust;
    car.wheelSlipSNOW1 = effects::snowSpray;
    car.wheelSlipSNOW2 = effects::iceSpray;
    car.exhaustGas = {effects::exhaust(model.exhaust->addChild("Exhaust gas"))};
    model.chassis->addChild("Emblem option").add<BPAN>().EMBLEMA = model.emblem;
}

void furnishCabin(VHCCarControllerV2& car, const TamrinCabin& cabin) {
    car.SteeringWheel = cabin.steeringWheel;
    // Mind the pairing: the driver's eye carries VHCWheelCamera, and the bonnet view carries
    // VHCCockpitCamera.
    cabin.driverEye->add<VHCWheelCamera>();
    cabin.bonnetView->add<VHCCockpitCamera>();
    cabin.speedNeedle->add<DASH>();
    cabin.revNeedle->add<DASH1>();
    cabin.hands->add<HANDS>();
    cabin.charmHolder->add<BRELOK>().OBJ.assign(cabin.charms.begin(), cabin.charms.end());
    cabin.charmHolder->add<UPD_ANIM>().ANIM = cabin.charmHolder->get<Animator>();
    // Sits on the dry cabin and is given the rainy one and both wipers, so it has all the parts
    // that differ with the weather.
    auto& weather = cabin.dryCabin->add<kabina_control>();
    weather.kabin2 = cabin.rainCabin;
    weather.dvor1 = cabin.wipers[0];
    weather.dvor2 = cabin.wipers[1];
    cabin.drops[0]->add<kapli>().RAIN = tamrinMaterials().RAIN[0];
    cabin.drops[1]->add<kapli1>().RAIN = tamrinMaterials().RAIN[1];
}

void addSplashes(Object& car, Object& warning) {
    auto& water = car.add<WATER_CONTROL>();
    water.WATER_LEVEL = warning;
    // Pointers to the component's numbered fields let the loop fill them by wheel. Field 1 belongs
    // to wheel 0 of tamrinSize(), and so on, so the order here must match the wheels.
    const std::array wet{&water.WATER_FX1, &water.WATER_FX2, &water.WATER_FX3, &water.WATER_FX4};
    const std::array muddy{&water.DIRT_FX1, &water.DIRT_FX2, &water.DIRT_FX3, &water.DIRT_FX4};
    for (int i = 0; i < 4; ++i) {
        const Vec3 hub = tamrinSize().wheels[i];
        // Tilted up by 40 degrees and turned 140 from straight ahead, to the side the wheel is on,
        // so the spray goes backwards and away from the car. A hub with x below zero is on the
        // left and takes -140.
        const Quat upAndOut = euler(-40, hub.x < 0 ? -140 : 140, 0);
        *wet[i] = effects::waterSplash(car.addChild("Water splash", hub, upAndOut)).object();
        *muddy[i] = effects::dirtSplash(car.addChild("Dirt splash", hub, upAndOut)).object();
    }
    // One wheel of the four carries each sound; a loop on every wheel would play the same clip
    // four times over.
    addLoop(*water.WATER_FX1, Sound::waterSplash, 0.7f);
    addLoop(*water.DIRT_FX1, Sound::mudSplash, 0.6f);
}

DrivingHud addHud(VHCCarControllerV2& car, const TamrinModel& model) {
    car.mobileController = car.dashBoard = true;
    // The three nitro parts start hidden and are passed to the HUD, whose nitro button gets them.
    // The sound hangs on the car, the flame and glow on the exhaust, so they move with it.
    Object& roar = hiddenChild(car.object(), "Nitro sound");
    Object& flame = hiddenChild(*model.exhaust, "Nitro flame");
    Object& glow = hiddenChild(*model.exhaust, "Nitro glow");
    addLoop(roar, Sound::nitro, 0.7f);
    effects::nitroFlame(flame);
    effects::flare(glow, rgb(0x6fb8ff), 0.9f);
    return addDrivingHud({car, *model.indicators[0], *model.indicators[1], roar, flame, glow});
}

void addCamera(Player& player) {
    Object& camera = *(player.camera = &Object::create("Main Camera"));
    camera.add<Camera>();
    camera.add<AudioListener>();
    camera.add<AudioSource>();
    (player.vignette = &camera.add<VignetteEffect>())->setEnabled(false);
    (player.vintage = &camera.add<VintageEffect>())->setEnabled(false);
    (player.bloom = &camera.add<BloomEffect>())->setEnabled(false);
    // The view cycler's first frame switches the touch look by the saved option, and only then may
    // the touch look's own first frame switch it off for the race.
    camera.add<VHCCamManager>();
    camera.add<look>();
    auto& follower = camera.add<VHCCarCamera>();
    follower.playerCar = player.car;
    // Parking looks down on the car's corners; the road looks ahead, with the horizon under the
    // clock.
    const bool parking = sceneIndex() == kParkingScene;
    follower.heightOffset = parking ? 1.6f : 1.45f;
    follower.heightDamping = 5;
    follower.maximumFOV = 62;
    // The distance and height of the view belong to the car and not to the camera, so `player.car`
    // must be set before this runs.
    auto& config = player.car->add<VHCCarCameraConfig>();
    config.distance = 6.6f;
    config.height = parking ? 3.6f : 2.8f;
}

void addViews(const Player& player, const TamrinModel& model, const TamrinCabin& cabin,
              const PlayerOptions& options) {
    // Relies on addCamera having put the manager on the camera; without it this would dereference
    // null.
    auto& views = *player.camera->get<VHCCamManager>();
    views.RPM = player.hud.dials;
    views.LIGHT = player.hud.lights;
    views.FLARE1 = model.headFlares[0];
    views.FLARE2 = model.headFlares[1];
    views.FLARE3 = model.tailFlares[0];
    views.FLARE4 = model.tailFlares[1];
    views.KABINA = cabin.root;
    views.CAR = player.body;
    views.CRASH_STEKLO = clip(Sound::glass);
    views.useOrbitCamera = options.orbitView;
    // Giving any trackside place turns this view on. With none, the function stops below and
    // creates no empty parent object.
    views.useFixedCamera = !options.trackside.empty();
    if (!views.useFixedCamera) return;
    Object& places = Object::create("Trackside cameras");
    places.add<VHCMainFixedCam>();
    for (const Vec3 place : options.trackside)
        places.addChild("Place", place).add<VHCChildFixedCam>().distance = options.tracksideRange;
}

}  // namespace

Player addPlayer(const PlayerOptions& options) {
    Object& object = Object::create("Tamrin");
    object.tag = kPlayerTag;
    object.layer = kPlayerLayer;
    object.setPose(options.position, yaw(options.heading));
    const TamrinModel model = addTamrin(object);
    const TamrinCabin cabin = addTamrinCabin(model);
    VHCCarControllerV2& car = addRunningGear(object, options.setup, tamrinSize(), model.wheels);
    giveSounds(car);
    giveBody(car, model);
    furnishCabin(car, cabin);

    // Members not listed here, such as the camera and its effects, stay null until addCamera fills
    // them in.
    Player player{&object, &car, &model.body->object(),
                  &hiddenChild(*model.engineBay, "Light smoke"),
                  &hiddenChild(*model.engineBay, "Hard smoke")};
    effects::lightEngineSmoke(*player.lightSmoke);
    effects::heavyEngineSmoke(*player.hardSmoke);
    player.hud = addHud(car, model);
    // The warning exists on every HUD, but without WATER_CONTROL it is not wired to the car and
    // stays as it was built, hidden.
    if (options.water) addSplashes(object, *player.hud.waterWarning);
    addCamera(player);
    addViews(player, model, cabin, options);
    addSkidMarks();
    return player;
}

}  // namespace tamrin
