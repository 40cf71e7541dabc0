// What a car does when its scene starts, and the driver's upgrades.

#include "data/blackboard.h"
#include "data/keys.h"
#include "vehicle/ai_driver.h"
#include "vehicle/car_controller.h"
#include "vehicle/dashboard.h"

namespace tamrin {
namespace {

struct UpgradeLevel {
    float steerAngle, highspeedsteerAngle, highspeedsteerAngleAtspeed;
    float brake, maxspeed, engineTorque;
};

// The row is the saved level, 0 to 9, and the columns follow UpgradeLevel's order. Level 4, for
// instance, has a brake of 3000, a maxspeed of 130 and an engineTorque of 2800.
constexpr std::array<UpgradeLevel, 10> kUpgrades{{
    {37, 10, 40, 2500, 110, 2000},
    {38, 11, 42, 2600, 115, 2200},
    {39, 12, 44, 2700, 120, 2400},
    {40, 13, 46, 2800, 125, 2600},
    {41, 14, 48, 3000, 130, 2800},
    {42, 15, 50, 3200, 135, 3000},
    {43, 16, 52, 3400, 140, 3200},
    {44, 17, 54, 3600, 145, 3400},
    {45, 18, 56, 3800, 150, 3600},
    {46, 20, 58, 4000, 155, 4000},
}};

// Indexed by the saved HELP value, so its length also sets the range loadAssists accepts.
constexpr std::array kSteeringHelp{0.0f, 0.1f, 0.4f, 0.7f};
constexpr float kArcadeSpin = 12, kSimulatorSpin = 42;  // rad/s at most
constexpr float kParkingTorque = 1e5f;

/// Null for a saved level that is out of range.
const UpgradeLevel* savedLevel(const IntKey& key) {
    const int level = key.get();
    return level >= 0 && level < std::ssize(kUpgrades) ? &kUpgrades[level] : nullptr;
}

void loadSwitch(const IntKey& key, bool& on) {
    // Any other saved number leaves the switch as the car has it.
    if (const int saved = key.get(); saved == 0 || saved == 1) on = saved == 1;
}

}  // namespace

// Fills wheels_ before anything loops over it; park() would find no wheels to hold if it came
// first.
void VHCCarControllerV2::onCreate() {
    if (sceneIndex() == kDragScene) headLightsOn = true;
    AIController = object().get<AIDriver>() != nullptr;
    wheels_ = {{FrontLeftWheelCollider, FrontLeftWheelTransform},
               {FrontRightWheelCollider, FrontRightWheelTransform},
               {RearLeftWheelCollider, RearLeftWheelTransform},
               {RearRightWheelCollider, RearRightWheelTransform}};
    wheels_.insert(wheels_.end(), extraRearWheels.begin(), extraRearWheels.end());
    park();
}

void VHCCarControllerV2::onDisable() {
    park();
    // Hiding the car has ended its routines, which would have cleared these.
    if (!object().active()) changingGear = engineStarting = false;
}

// Cuts the drive and holds all the wheels, extra ones included, until applyBrakes sets new
// torques.
void VHCCarControllerV2::park() {
    for (const Wheel& wheel : wheels_) {
        // A wheel slot without a collider is passed over.
        if (!wheel.collider) continue;
        wheel.collider->motorTorque = 0;
        wheel.collider->brakeTorque = kParkingTorque;
    }
}

// Sets up what every car needs, then what only the player's car has, and starts the engine last,
// once its sounds and settings are in place.
void VHCCarControllerV2::onFirstFrame() {
    if (isPlayerCar()) shared.VHCCarControllerV2.ON_ICE = false;
    CNTRL = keys::CONTROL.get();
    rigid->maxAngularVelocity = keys::CONTROL_STYLE.get() != 0 ? kSimulatorSpin : kArcadeSpin;
    defSteerAngle = steerAngle;
    // createSounds hangs its sources on this child, and playOnce stays silent without it.
    allAudioSources = object().addChild("All Audio Sources");
    if (dashBoard) UIInputs = find<VHCDashboardInputs>();
    if (!UIInputs) dashBoard = false;
    // Comes before loadControls, which lays out the controls found here.
    if (autoFindButtons && mobileController) findTouchControls();

    if (isPlayerCar()) {
        maxEngineSoundVolume = keys::ENGINE_VOLUME.get();
        loadAssists();
        loadControls();
        // SET_UPGRADE works only in the free ride scene, so it does not overwrite this torque.
        if (sceneIndex() == kDragScene) engineTorque = static_cast<float>(shared.GAME_MANAGER.RR);
        SET_UPGRADE();
        createSounds();
        createSmoke();
        DEFORM_ = keys::DEFORM.get();
        if (DEFORM_ != 1) useDamage = false;
        if (useDamage) prepareDamage();
    }
    canControl = sceneIndex() != kMenuScene;
    if (shared.LOCATION_MANAGER.CURRENT_MAP == kWinterMap) {
        // From here on groundAt reports Sand for ice, and detectGround relies on that to set
        // ON_ICE.
        sandPhysicsMaterial = ICEPhysicsMaterial;
        grassSkidClip = SNOW1SkidClip;
        sandSkidClip = SNOW2SkidClip;
    }
    if (runEngineAtAwake) KillOrStartEngine();
}

void VHCCarControllerV2::loadAssists() {
    const int help = keys::HELP.get();
    // A saved value outside the table keeps the car's own steerHelper; 0 also turns the helper
    // off.
    if (help >= 0 && help < std::ssize(kSteeringHelp)) steerHelper = kSteeringHelp[help];
    if (help == 0) steeringHelper = false;
    loadSwitch(keys::ABS, ABS);
    loadSwitch(keys::ESP, ESP);
    loadSwitch(keys::TCS, TCS);
    // Comes last, so that the drift scene overrides whatever the player has saved.
    if (sceneIndex() == kDriftScene) {
        steerHelper = 0;
        ABS = TCS = ESP = steeringHelper = false;
    }
}

void VHCCarControllerV2::loadControls() {
    const bool dragging = sceneIndex() == kDragScene;
    // A drag race forces the value 1, the manual gearbox, whatever is saved. Any value but 0 or 1
    // keeps the car's own gearbox and delay.
    if (const int gearbox = dragging ? 1 : keys::GEAR.get(); gearbox == 0 || gearbox == 1) {
        automaticGear = gearbox == 0;
        gearShiftingDelay = automaticGear ? 0.5f : 0.2f;
    }
    if (dragging) CNTRL = kArrows;
    // An unknown control style leaves the touch settings as they are.
    if (sceneIndex() == kMenuScene || CNTRL < kArrows || CNTRL > kTilt) return;
    mobileController = true;
    steeringWheelControl = CNTRL == kWheel;
    useAccelerometerForSteer = CNTRL == kTilt;
    if (CNTRL == kTilt) gyroTiltMultiplier = static_cast<float>(keys::TILT.get());
    layOutTouchControls();
}

// Each key is read by itself, so one saved level out of range leaves only its own values
// unchanged.
void VHCCarControllerV2::SET_UPGRADE() {
    if (!isPlayerCar() || sceneIndex() != kFreeRideScene) return;
    if (const UpgradeLevel* level = savedLevel(keys::STEER)) {
        steerAngle = level->steerAngle;
        highspeedsteerAngle = level->highspeedsteerAngle;
        highspeedsteerAngleAtspeed = level->highspeedsteerAngleAtspeed;
    }
    if (const UpgradeLevel* level = savedLevel(keys::BRAKE)) brake = level->brake;
    if (const UpgradeLevel* level = savedLevel(keys::MAX_SPEED)) maxspeed = level->maxspeed;
    shared.GAME_MANAGER.CAR_LEVEL_ = 1;
    if (const UpgradeLevel* level = savedLevel(keys::ENGINE)) engineTorque = level->engineTorque;
    // Takes the level itself rather than a value from the table. Level 0 keeps the car's own
    // CARCAS, so only 1 to 9 are stored.
    if (savedLevel(keys::CARCAS) && keys::CARCAS.get() > 0)
        CARCAS = static_cast<float>(keys::CARCAS.get());
}

}  // namespace tamrin
