/*
 * Switches the main camera between views of the player's car and puts its lamps out after a hard
 * crash. A view is set up in take(), through which the camera button, the return to the chase view
 * and the first frame all pass, so that the HUD, cabin, follower and trackside tracker change
 * together. Every late frame then serves photo mode and the lamps, which learn of a crash from
 * flags on the shared blackboard.
 */
#include "vehicle/camera_manager.h"

#include "data/blackboard.h"
#include "data/keys.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "vehicle/cameras.h"
#include "vehicle/look.h"

namespace tamrin {
namespace {

constexpr float kMountedFieldOfView = 60;
constexpr float kChaseNearClip = 1.5f, kCloseNearClip = 0.15f;  // m
constexpr float kGlassBreakingSpeed = 110;                      // km/h

float ambientVolume(bool inCar) {
    switch (shared.MENU_MANAGER.WEATHER) {
        case kRain: return inCar ? 0.3f : 0.8f;
        case kFog: return inCar ? 0.1f : 0.5f;
        case kNight: return inCar ? 0.1f : 0.3f;
        default: return inCar ? 0 : 0.1f;
    }
}

// Null when the car has no such marker, which is how canShow() learns that the car lacks the view.
template <class Marker>
Object* markedBelow(Object& car) {
    const Marker* marker = car.getBelow<Marker>();
    return marker ? &marker->object() : nullptr;
}

}  // namespace

void VHCCamManager::onFirstFrame() {
    shared.VHCCamManager = {};
    CAM = sceneIndex() == kParkingScene ? 1 : keys::CAM.get();
    carCamera = object().get<VHCCarCamera>();
    // The tracker must be found before take(), which hands it the car or stops it.
    if (useFixedCamera) tracker_ = find<VHCMainFixedCam>();
    take(kChase);
}

void VHCCamManager::REPAIR() {
    shared.VHCCamManager = {};
    LIGHT->interactable = true;
}

Object* VHCCamManager::anchorOf(int view) const {
    if (view == kCockpit) return markedBelow<VHCCockpitCamera>(*carCamera->playerCar);
    return view == kInCar ? markedBelow<VHCWheelCamera>(*carCamera->playerCar) : nullptr;
}

bool VHCCamManager::canShow(int view) const {
    if (view == kOrbit) return useOrbitCamera;
    if (view == kFixed) return useFixedCamera && tracker_;
    return view == kChase || anchorOf(view);
}

void VHCCamManager::ChangeCamera() {
    if (!carCamera || !carCamera->playerCar) return;
    int view = cameraChangeCount;
    // Ends at the latest at kChase, which canShow() never refuses. From kFixed, (4 + 1) % 5 wraps
    // round to it.
    do view = (view + 1) % kViewCount;
    while (!canShow(view));
    take(view);
}

void VHCCamManager::take(int view) {
    if (!carCamera || !carCamera->playerCar) return;
    cameraChangeCount = view;
    const bool inCar = view == kInCar;
    if (const auto* config = carCamera->playerCar->get<VHCCarCameraConfig>())
        config->apply(*carCamera);
    for (const auto* outside : {&RPM, &FLARE1, &FLARE2}) setShown(*outside, !inCar);
    setShown(KABINA, inCar);
    if (auto* body = CAR->get<MeshRenderer>()) body->setEnabled(!inCar);
    enableLook(CAM == 1 && (view == kChase || view == kOrbit));
    if (auto* ambience = object().get<AudioSource>(); ambience && sceneIndex() == kFreeRideScene)
        ambience->setVolume(ambientVolume(inCar));

    Camera& camera = *object().get<Camera>();
    camera.nearClip = view == kChase ? kChaseNearClip : kCloseNearClip;
    // The follower writes the camera's pose every frame, so it has to be off in the other views or
    // it would fight them.
    carCamera->setEnabled(view == kChase);
    Object* anchor = anchorOf(view);
    // A null anchor detaches the camera from the seat or bonnet of the last view. The local pose
    // below counts from the new parent, so it is set afterwards.
    object().setParent(anchor);
    if (anchor) {
        object().setLocalPosition(Vec3{0});
        object().setLocalRotation(kNoRotation);
        camera.fieldOfView = kMountedFieldOfView;
    }
    // A null manager makes the tracker idle. While tracking, it calls returnToChase() once no
    // place is in range, which ends here again with null.
    if (tracker_) tracker_->setTracking(view == kFixed ? this : nullptr, carCamera->playerCar);
}

void VHCCamManager::enableLook(bool on) {
    if (auto* touchLook = object().get<look>()) touchLook->setEnabled(on);
}

void VHCCamManager::onLateFrame() {
    if (shared.GAME_MANAGER.FOTO_modes == 1) serveThePhotographer();
    else if (CAM == 0) enableLook(false);
    breakLamps();
}

/// Takes the camera out of the car, and keeps an outside view where it is: the photographer may
/// have set up the orbit or the trackside view. The next press of the camera button starts the
/// cycle again.
void VHCCamManager::serveThePhotographer() {
    if (cameraChangeCount == kCockpit) ChangeCamera();
    // Leaving the bonnet view may have led straight into the cabin, so a second step can be
    // needed.
    if (shown(KABINA)) ChangeCamera();
    enableLook(true);
    show(FLARE1);
    show(FLARE2);
    cameraChangeCount = kChase;
}

void VHCCamManager::breakLamps() {
    auto& broken = shared.VHCCamManager;
    if (broken.DEFORM == 1 && playerSpeed() > kGlassBreakingSpeed && shared.look.GAS > 0.85f &&
        shown(FLARE1)) {
        hide(FLARE1);
        hide(FLARE2);
        broken.DEFORM3 = 1;
        LIGHT->interactable = false;
        audio::playOneShot(CRASH_STEKLO);
    }
    setShown(FLARE3, broken.DEFORM2 == 0);
    setShown(FLARE4, broken.DEFORM2 == 0);
    // onCollision() raises this flag, and clearing it here makes each crash count for one late
    // frame only.
    broken.DEFORM = 0;
}

}  // namespace tamrin
