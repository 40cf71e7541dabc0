#pragma once

#include "platform/audio/audio.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/controls.h"

namespace tamrin {

class VHCCarCamera;
class VHCMainFixedCam;

/// Marks the bonnet view's place on a car.
class VHCCockpitCamera : public Component {};
/// Marks the driver's eyes.
class VHCWheelCamera : public Component {};

/// On the main camera's object, with the follower, the touch look and the ambient sound source:
/// cycles through the views, and keeps track of the broken lamps.
class VHCCamManager : public Component {
public:
    enum View { kChase, kOrbit, kCockpit, kInCar, kFixed, kViewCount };

    WIRE(Object, RPM);     ///< the HUD's rev counter
    WIRE(Object, FLARE1);  ///< the headlights' halos
    WIRE(Object, FLARE2);
    WIRE(Object, FLARE3);  ///< the tail lights' halos
    WIRE(Object, FLARE4);
    WIRE(Object, KABINA);  ///< the cabin, as seen from the driver's seat
    WIRE(Object, CAR);     ///< the body, whose renderer is off while the cabin is shown
    WIRE(Control, LIGHT);  ///< the headlight button
    ClipPtr CRASH_STEKLO;
    bool useOrbitCamera = false;
    bool useFixedCamera = false;
    int cameraChangeCount = kChase;
    int CAM = 0;  ///< 1: the touch look is on

    /// Takes the next view that this scene and car have.
    void ChangeCamera();
    void returnToChase() { take(kChase); }
    void REPAIR();

    void onFirstFrame() override;
    void onLateFrame() override;

private:
    Object* anchorOf(int view) const;
    bool canShow(int view) const;
    void take(int view);
    void enableLook(bool on);
    void serveThePhotographer();
    void breakLamps();

    Ref<VHCCarCamera> carCamera;
    Ref<VHCMainFixedCam> tracker_;
};

}  // namespace tamrin
