// The order of a car's work, and the rules by which the game stops it.

#include "data/blackboard.h"
#include "platform/render/camera.h"
#include "vehicle/car_controller.h"
#include "vehicle/controls.h"

namespace tamrin {
namespace {

constexpr float kHold = 9999;             // as a handbrake input
constexpr float kStrongInput = 0.8f;      // gas or steering that swings the view back
constexpr float kDriftingVolume = 0.65f;  // of the skid sound
constexpr float kOverturnedSeconds = 3;

// Each mode is tested for its own value. A racing finish counts once its flag is kHandled, not
// kRaised like the parking and rally ones, so the tests cannot be folded into one.
bool levelEnded() {
    const auto& game = shared.GAME_MANAGER;
    return game.PARKOVKA_FALIED == kRaised || game.PARKOVKA_FINISH == kRaised ||
           game.RACING_FINISH == kHandled || game.DRIFT_FINISH == 1 ||
           game.DRIFT_FALIED == kRaised || game.RALLY_FINISH == kRaised;
}

/// Every modal panel switches the vignette on.
bool holdSignalled() {
    // Without a main camera, or with a camera that lacks the effect, nothing counts as a hold.
    const Camera* camera = mainCamera();
    const auto* vignette = camera ? camera->object().get<VignetteEffect>() : nullptr;
    return vignette && vignette->enabled();
}

// Between the two speeds the state stays as it was, so it does not flicker. With 20 and 15, a loud
// skid at 25 km/h sets kDrifting, slowing to 17 keeps it, and 14 with any sound left gives
// kSlidingTooSlowly.
void judgeDrift(float volume, float startSpeed, float slowSpeed) {
    int& state = shared.DRIFT_SCORES.DRIFTING;
    if (playerSpeed() > startSpeed && volume > kDriftingVolume) state = kDrifting;
    else if (volume == 0) state = kNotDrifting;
    if (volume > 0 && playerSpeed() < slowSpeed) state = kSlidingTooSlowly;
}

}  // namespace

// Only the part of the motion along the nose counts: sliding at 10 m/s, 60 degrees off the nose,
// gives 5.
float VHCCarControllerV2::forwardVelocity() const {
    return glm::dot(rigid->velocity(), object().forward());
}

void VHCCarControllerV2::onPhysics() {
    if (canControl && mobileController && isPlayerCar()) readTouchControls();
    if (canControl && steeringWheelControl && touchWheel) touchWheel->step();
    // The stop rules must follow the touch input and precede the engine and brakes. Then a hold
    // overrides what the pedals have just written, within the same step.
    if (isPlayerCar()) applyStopRules();
    runEngine();
    applyBrakes();
    applyBodyForces();
    noteTakeOffAndLanding();
    updateDriftVariables();
    updateSmoke();
    steer();
    if (steeringHelper) helpSteering();
    keepStable();
}

void VHCCarControllerV2::onFrame() {
    if (sceneIndex() == kMenuScene) return;
    if (isPlayerCar()) {
        shared.VHCCarControllerV2.my_rpm = engineRPM;
        shared.VHCCarControllerV2.my_speed = speed;
    }
    if (everyNthFrame(15)) obeyTheGame();
    if (sceneIndex() != kFreeRideScene) passStartGate();
    if (skidSound) publishDriftState();

    if (canControl) {
        updateLights();
        recoverFromOverturning();
        if (isPlayerCar() && !mobileController) readKeyboard();
    } else if (isPlayerCar()) {
        // This clears the player's inputs in every frame without control. The physics step then
        // raises the handbrake from 1 to kHold in applyStopRules.
        gasInput = brakeInput = 0;
        handbrakeInput = 1;
    }
    runGearbox();
    if (!sleepingRigid) placeWheelModels();
    if (skidSound) {
        if (everyNthFrame(5)) detectGround();
        updateWindAndBrakeSounds();
        if (useDamage) repairGradually();
        if (chassis && !sleepingRigid) leanBody();
    }
    if (dashBoard && canControl) updateDashboard();
}

void VHCCarControllerV2::onDraw() {
    if (canControl && mobileController) layOutTouchControls();
    if (demoGUI) drawDebugPanel();
}

void VHCCarControllerV2::obeyTheGame() {
    const auto letGo = [this](float handbrake) {
        releaseControls();
        steerInput = gasInput = brakeInput = 0;
        handbrakeInput = handbrake;
    };
    if (isPlayerCar() && shared.TIMER1.ADS_FREE == 1) {
        shared.TIMER1.ADS_FREE = 0;
        releaseControls();
    }
    if (timeScale() == 0) letGo(0);
    if (shared.WATER_CONTROL.WATER_FALIED == 1) engineStarting = canControl = false;
    // The value 0.5 also marks who set the handbrake: the branch below releases an AI car only at
    // exactly 0.5. A float holds 0.5 exactly, so the comparison is reliable, but both places must
    // change together.
    if (shared.MISSION_MANAGER.BUSY_NOW == 1) letGo(0.5f);
    // No AI driver works the handbrake, so nothing else would let it off after the message.
    else if (!isPlayerCar() && handbrakeInput == 0.5f) handbrakeInput = 0;
    // The rest writes to state that the whole game shares, where an AI car would overwrite the
    // player's gear, steering and gas.
    if (!isPlayerCar()) return;

    shared.VHCCarControllerV2.GEAR = reverseGear;
    // DRIVER_XP raises this request. It is cleared on being taken, so each request applies the
    // upgrades once.
    if (shared.DRIVER_XP.SET_PARAM == 1) {
        shared.DRIVER_XP.SET_PARAM = 0;
        SET_UPGRADE();
    }
    if (levelEnded()) {
        canControl = false;
        letGo(0);
    }
    // These are copied after every letGo above, so the view gets the zeroed inputs when the car
    // has just been stopped.
    shared.look.STEER = steerInput;
    shared.look.GAS = gasInput;
    if (std::max(std::abs(steerInput), std::abs(gasInput)) > kStrongInput) shared.look.ANGLE = 0;
}

void VHCCarControllerV2::passStartGate() {
    const float countdown = shared.GAME_MANAGER.start__race_timer;
    if (countdown < kGoTime) canControl = false;
    // At exactly kGoTime canControl is left as it was; below it control is taken away, and above
    // it control is given.
    if (countdown <= kGoTime) return;
    canControl = true;
    if (isPlayerCar() && speed > 1) shared.TIMER.race_start = 1;
}

void VHCCarControllerV2::applyStopRules() {
    if (!canControl) handbrakeInput = kHold;
    if (holdSignalled()) {
        gasInput = steerInput = 0;
        handbrakeInput = kHold;
    }
}

void VHCCarControllerV2::publishDriftState() const {
    if (shared.MINIGAME_ZONE.IN_DRIFT_GAME) judgeDrift(skidSound->volume(), 20, 15);
    // In the drift scene this second verdict has the last word. A loud skid at 30 km/h may pass
    // the first test as drifting, but here it is too slow.
    if (sceneIndex() == kDriftScene) judgeDrift(skidSound->volume(), 50, 45);
}

void VHCCarControllerV2::recoverFromOverturning() {
    if (speed >= 5 || rigid->kinematic) return;
    const Vec3 angles = object().eulerAngles();
    // The angles are read as 0 to 360, so a lean of 10 degrees the other way is 350 and passes as
    // upright. Only leans of more than 60 degrees to either side count.
    for (const float tilt : {angles.z, angles.x})
        if (tilt > 60 && tilt < 300) resetTime += frameTime();
    if (resetTime <= kOverturnedSeconds) return;
    // The pose is replaced whole, so the car loses its heading along with its tilt. The lift gives
    // the body room to turn over.
    object().setPose(object().position() + kUp * 3.0f, kNoRotation);
    resetTime = 0;
}

}  // namespace tamrin
