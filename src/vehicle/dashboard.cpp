/*
 * Shows the car's state on the HUD and in the cabin. The HUD display polls the inputs component on
 * its own object in a timed routine, while the needles and the paced animation take speed and
 * engine revs from the shared state in their frame steps.
 */
#include "vehicle/dashboard.h"

#include "data/blackboard.h"
#include "data/keys.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphics.h"

namespace tamrin {
namespace {

constexpr float kRefresh = 0.04f;  // seconds
constexpr float kTremble = 0.9f;   // degrees
constexpr Color kWarning{1, 0, 0, 1}, kLit{0, 1, 0, 1};

std::string rounded(float value) { return std::to_string(std::lround(value)); }

void write(const Ref<Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

void light(const Ref<Image>& lamp, bool on, Color color) {
    if (lamp) lamp->color = on ? color : kWhite;
}

void pointNeedle(Object& needle, float angle) {
    // The tremble is added to the true angle each time and never accumulates, so the needle does
    // not wander off.
    needle.setLocalRotation(euler(0, 0, angle + chance().real(-kTremble, kTremble)));
}

}  // namespace

void VHCUIDashboardDisplay::onFirstFrame() {
    const Ref<Object> layouts[] = {INDICATORS_ARROWS, INDICATORS_WHEEL, INDICATORS_NAKLON};
    const int control = keys::CONTROL.get();
    // The saved setting is the index, in the order arrows, wheel, tilt; a value outside the list
    // shows no layout.
    if (control >= 0 && control < std::ssize(layouts)) tamrin::show(layouts[control]);
}

void VHCUIDashboardDisplay::onEnable() {
    // Without this, each switching on would add another endless loop beside the old one.
    stopRoutines();
    start(display());
}

Routine VHCUIDashboardDisplay::display() {
    while (true) {
        co_await seconds(kRefresh);
        show(*object().get<VHCDashboardInputs>());
    }
}

void VHCUIDashboardDisplay::show(const VHCDashboardInputs& inputs) {
    write(RPMLabel, rounded(inputs.RPM));
    write(KMHLabel, rounded(inputs.KMH));
    // Neutral wins over reverse. Gears count from 0, so 0 is written as 1.
    write(GearLabel, inputs.NGear ? "N" : inputs.Gear < 0 ? "R" : rounded(inputs.Gear + 1));
    light(ABS, inputs.ABS, kWarning);
    light(ESP, inputs.ESP, kWarning);
    light(Park, inputs.Park, kWarning);
    light(Headlights, inputs.Headlights, kLit);
}

void DASH::onLateFrame() {
    // The needle is upright at 77 km/h; at rest it stands at -77 * 1.4 = -107.8 degrees.
    speed_rot = playerSpeed() - 77;
    pointNeedle(object(), speed_rot * 1.4f);
}

void DASH1::onLateFrame() {
    // Here 4500 rpm is upright, and 1000 rpm gives -70 degrees.
    speed_rot = shared.VHCCarControllerV2.my_rpm / 50 - 90;
    pointNeedle(object(), speed_rot);
}

void WHEEL_STEERING::onLateFrame() {
    const Quat rotation = object().localRotation();
    object().setLocalRotation({0, rotation.x, rotation.y, 0});
}

void UPD_ANIM::onFrame() {
    // Below 2 km/h a fixed slow pace keeps the animation moving; 40 km/h plays it at double speed.
    if (everyNthFrame(25)) ANIM->speed = playerSpeed() < 2 ? 0.2f : playerSpeed() / 20;
}

}  // namespace tamrin
