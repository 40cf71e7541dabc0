#pragma once

#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"
#include "vehicle/car_fields.h"

namespace tamrin {

/// On the root of every drivable car, the player's and the AI-driven ones. It turns inputs into
/// torques and steering, and makes the car's sounds, lights, smoke and dents. Its parts are in
/// vehicle/car/. While it is switched off the car stands on its brakes.
class VHCCarControllerV2 : public Component,
                           public CarInputs,
                           public CarTouchControls,
                           public CarEngine,
                           public CarGearbox,
                           public CarHandling,
                           public CarGround,
                           public CarSounds,
                           public CarBody,
                           public CarDamage,
                           public CarDashboard {
public:
    struct Wheel {
        Ref<WheelCollider> collider;
        Ref<Object> model;
        float spin = 0;  ///< degrees
    };

    WIRE(RigidBody, rigid);
    WIRE(WheelCollider, FrontLeftWheelCollider);
    WIRE(WheelCollider, FrontRightWheelCollider);
    WIRE(WheelCollider, RearLeftWheelCollider);
    WIRE(WheelCollider, RearRightWheelCollider);
    WIRE(Object, FrontLeftWheelTransform);
    WIRE(Object, FrontRightWheelTransform);
    WIRE(Object, RearLeftWheelTransform);
    WIRE(Object, RearRightWheelTransform);
    std::vector<Wheel> extraRearWheels;

    void KillOrStartEngine();
    void SHIFT_UP();
    void SHIFT_DOWN();
    /// Applies the driver's saved upgrades to the player's car in free ride, and makes it intact.
    void SET_UPGRADE();
    void REPAIR();
    /// m/s along the car's nose; negative while it rolls backwards.
    float forwardVelocity() const;

    void onCreate() override;
    void onDisable() override;
    void onFirstFrame() override;
    void onPhysics() override;
    void onFrame() override;
    void onDraw() override;
    void onCollision(const Collision& collision) override;

private:
    struct Smoke {
        Ref<WheelCollider> wheel;
        Ref<ParticleSystem> particles;
        GroundMaterial ground;
    };
    struct Undamaged {
        Ref<MeshRenderer> renderer;
        std::vector<Vertex> meshVerts;
    };

    bool isPlayerCar() const { return !AIController; }
    /// The pedal that drives: the automatic gearbox reverses on the brake.
    float drivingPedal() const { return automaticGear && reverseGear ? brakeInput : gasInput; }

    // setup.cpp
    void park();
    void loadAssists();
    void loadControls();

    // steps.cpp
    void obeyTheGame();
    void passStartGate();
    void applyStopRules();
    void publishDriftState() const;
    void recoverFromOverturning();

    // inputs.cpp
    void findTouchControls();
    void releaseControls();
    void readTouchControls();
    void readKeyboard();
    void layOutTouchControls();

    // engine.cpp
    Routine StartEngine();
    void runEngine();
    void updateDrag();
    void updateEngineSpeed();
    void updateBoost();
    void driveWheels();
    void applyMotorTorque(WheelCollider& wheel, float torque);

    // gearbox.cpp
    Routine ChangingGear(int gear);
    void runGearbox();
    void updateClutch();
    void updateReversePermission();

    // handling.cpp
    void steer();
    void applyBrakes();
    void applyBrakeTorque(WheelCollider& wheel, float torque);
    float limitWheelSpin(const WheelCollider& wheel, float torque);
    void keepStable();
    void applyAntiRoll(const WheelCollider& left, const WheelCollider& right);
    void applyBodyForces();
    void noteTakeOffAndLanding() const;
    void updateDriftVariables();
    void helpSteering();

    // ground.cpp
    void placeWheelModels();
    GroundMaterial groundAt(const WheelHit& hit) const;
    void detectGround();
    void soundSkid(const ClipPtr& clip);
    void createSmoke();
    void updateSmoke();

    // damage.cpp
    void prepareDamage();
    void rememberUndamaged();
    void sufferCrash();
    void dent(const Collision& collision);
    void repairGradually();

    // sounds.cpp
    void createSounds();
    void playOnce(const std::string& name, const ClipPtr& clip, float volume, float maxDistance);
    void updateEngineSounds();
    void updateWindAndBrakeSounds();

    // outputs.cpp
    void updateLights();
    void leanBody();
    void updateShiftLight() const;
    void updateDashboard();

    // debug_panel.cpp
    void drawDebugPanel() const;

    std::vector<Wheel> wheels_;  ///< front left and right, rear left and right, then the extra ones
    std::vector<Smoke> smoke_;
    std::vector<Undamaged> originalMeshData;
    std::vector<Ref<ParticleSystem>> contactSparkeList;
    Ref<Object> allAudioSources;
    bool sleep = true;  ///< no dent waits for the gradual repair
};

}  // namespace tamrin
