#pragma once

// The car controller's fields, by role. Speeds are km/h, angles degrees and torques N·m.

#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace tamrin {

class Light;
class MeshRenderer;
class ParticleSystem;
class TouchSteeringWheel;
class VHCDashboardInputs;
class VHCUIController;

/// Straight lines through points (x, y) of rising x, and flat beyond the ends.
struct TorqueCurve {
    std::vector<Vec2> points;

    float at(float x) const;
};

/// Written by the touch controls, the keyboard, the AI drivers and the rules that stop a car.
struct CarInputs {
    bool AIController = false;  ///< a car that is not AI-driven is the player's
    bool canControl = true;
    float gasInput = 0;        ///< 0..1
    float brakeInput = 0;      ///< 0..1; the automatic gearbox reverses on it
    float steerInput = 0;      ///< -1..1
    float clutchInput = 0;     ///< 1 is disengaged
    float handbrakeInput = 0;  ///< values far above 1 hold the car where it is
    float fuelInput = 1;       ///< 1 while the engine runs
    float boostInput = 1;      ///< the nitro's factor on the torque
};

struct CarTouchControls {
    enum Steering { kArrows, kWheel, kTilt };

    bool mobileController = false;
    bool autoFindButtons = true;
    bool useAccelerometerForSteer = false;
    bool steeringWheelControl = false;
    float gyroTiltMultiplier = 2;
    int CNTRL = kArrows;
    Ref<VHCUIController> gasPedalUI, brakePedalUI, leftArrowUI, rightArrowUI, handbrakeUI, boostUI;
    Ref<TouchSteeringWheel> touchWheel;
};

struct CarEngine {
    enum class WheelType { FWD, RWD, AWD, DRIFT };

    WheelType _wheelTypeChoise = WheelType::RWD;
    bool applyEngineTorqueToExtraRearWheelColliders = true;
    bool runEngineAtAwake = true;
    bool canEngineStall = true;
    float engineTorque = 3000;  ///< for each driven wheel, before the gear's curve
    float minEngineRPM = 1000;
    float maxEngineRPM = 7000;
    float maxspeed = 220;  ///< no drive above it

    bool engineRunning = false;
    bool engineStarting = false;
    float engineRPM = 0;
    float speed = 0;
    float wheelRPMToSpeed = 0;  ///< the driven wheels' speed
    float acceleration = 0;     ///< forwards, m/s²
    float lastVelocity = 0;     ///< forwards, m/s
    bool sleepingRigid = false;
};

struct CarGearbox {
    std::vector<float> gearSpeed;
    std::vector<TorqueCurve> engineTorqueCurve;  ///< for each gear, over wheelRPMToSpeed
    bool automaticGear = true;
    bool autoReverse = true;
    float gearShiftingDelay = 0.35f;  ///< seconds

    int currentGear = 0;  ///< 0 is first gear, and reverse
    bool reverseGear = false;
    bool changingGear = false;
    bool canGoReverseNow = false;

    int totalGears() const { return static_cast<int>(gearSpeed.size()); }
};

struct CarHandling {
    float steerAngle = 40;     ///< the most that the wheels turn at the present speed
    float defSteerAngle = 40;  ///< and at rest
    float highspeedsteerAngle = 10;
    float highspeedsteerAngleAtspeed = 80;
    bool applyCounterSteering = false;
    float brake = 4000;
    float antiRoll = 5000;  ///< N for a whole travel's difference across an axle
    float downForce = 25;   ///< N for each m/s

    bool ABS = true, TCS = true, ESP = true, steeringHelper = true;
    bool ABSAct = false, TCSAct = false, ESPAct = false;  ///< it stepped in during the last step
    float ABSThreshold = 0.35f;
    float TCSStrength = 1;
    float ESPThreshold = 0.25f;
    float ESPStrength = 0.5f;
    float steerHelper = 0.1f;  ///< the share of each turn that the velocity is turned with

    float oldRotation = 0;  ///< the heading in the step before
    float driftAngle = 0;   ///< the rear's sideways slip at speed
    bool driftingNow = false;
    float resetTime = 0;  ///< seconds spent overturned
};

struct CarGround {
    /// On the winter map grass is snow and sand is ice.
    enum class GroundMaterial { Asphalt, Grass, Sand };

    GroundMaterial _groundMaterial = GroundMaterial::Asphalt;
    PhysicMaterialPtr asphaltPhysicsMaterial, grassPhysicsMaterial, sandPhysicsMaterial,
        ICEPhysicsMaterial, terrainPhysicsMaterial;
    bool UseTerrainSplatMapForGroundPhysics = false;
    int terrainSplatMapAsphaltIndex = 0, terrainSplatMapGrassIndex = 0,
        terrainSplatMapSandIndex = 0;

    /// Each puts a particle system on its object.
    Template wheelSlipAsphalt, wheelSlipSand, wheelSlipGrass, wheelSlipSNOW1, wheelSlipSNOW2;
    std::vector<Ref<ParticleSystem>> exhaustGas;
};

struct CarSounds {
    ClipPtr engineStartClip, engineClipOn, engineClipOff, windClip, brakeClip;
    ClipPtr asphaltSkidClip, grassSkidClip, sandSkidClip;
    ClipPtr SNOW1SkidClip, SNOW2SkidClip, SNOW3SkidClip;  ///< snow, ice, and the ice drift event
    std::vector<ClipPtr> gearShiftingClips, crashClips;
    float minEngineSoundPitch = 0.75f, maxEngineSoundPitch = 1.5f;
    float minEngineSoundVolume = 0.05f, maxEngineSoundVolume = 0.85f;
    float maxGearShiftingSoundVolume = 0.3f;
    float maxSkidSoundVolume = 1;
    float maxCrashSoundVolume = 1;
    float maxWindSoundVolume = 0.25f;
    float maxBrakeSoundVolume = 0.2f;

    /// Only the player's car has these.
    Ref<AudioSource> engineSoundOn, engineSoundOff, windSound, brakeSound, skidSound;
};

struct CarBody {
    Ref<Object> chassis;  ///< the part of the model that leans
    Ref<Object> SteeringWheel;
    Ref<Object> COM;
    float chassisVerticalLean = 4, chassisHorizontalLean = 4;  ///< degrees for each rad/s
    float verticalLean = 0, horizontalLean = 0;

    std::vector<Ref<Light>> headLights, brakeLights, reverseLights;
    bool headLightsOn = false;
    float brakeLightInput = 0;
};

/// Lengths are in units of `damageUnit`.
struct CarDamage {
    bool useDamage = true;
    int DEFORM_ = 0;       ///< the player's setting: 1 lets the body dent and the lamps break
    float CARCAS = 0;      ///< the body's upgrade level
    float damageUnit = 1;  ///< metres
    float damageRadius = 75;
    float damageMultiplier = 17;
    float randomizeVertices = 85;
    float maximumDamage = 0.4f;       ///< the farthest that a vertex strays
    float minimumCollisionForce = 9;  ///< m/s
    std::vector<Ref<MeshRenderer>> deformableMeshFilters;
    Template contactSparkle;
    int maximumContactSparkle = 5;
    bool repaired = true;
    bool repairNow = false;  ///< set to let the dents grow out gradually
};

struct CarDashboard {
    bool dashBoard = false;
    bool demoGUI = false;  ///< draws the debug panel
    Ref<VHCDashboardInputs> UIInputs;
    float RPMNeedleRotation = 0, KMHNeedleRotation = 0, smoothedNeedleRotation = 0;
};

}  // namespace tamrin
