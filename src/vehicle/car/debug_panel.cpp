// The car's figures over the picture, for tuning.

#include <iomanip>
#include <sstream>

#include "platform/device/device.h"
#include "platform/ui/ui.h"
#include "vehicle/car_controller.h"

namespace tamrin {
namespace {

using Lines = std::vector<std::string>;

constexpr float kRowHeight = 20, kTextSize = 12, kBarFoot = 260;  // pixels

// Rounds up, so 12.1 reads 13 and -12.9 reads -12. The clamp comes first because casting a float
// beyond the range of int is undefined, and 2e9 still fits.
int whole(float value) { return static_cast<int>(std::ceil(clamp(value, -2e9f, 2e9f))); }

// Takes stream manipulators as well as values. Each call has a stream of its own, so a precision
// set for one line does not carry over to the next.
template <class... Parts>
std::string joined(const Parts&... parts) {
    std::ostringstream line;
    (line << ... << parts);
    return line.str();
}

std::string decimals(float value, int count) {
    // The manipulators act only on what follows them, so the value must come last. With a count of
    // 2, 0.456 reads 0.46.
    return joined(std::fixed, std::setprecision(count), value);
}

/// `x` is from the middle of the screen.
void drawColumn(float x, float y, const Lines& lines) {
    Vec2 corner{device::screenSize().x / 2 + x, y};
    for (const std::string& line : lines) {
        // The label's box is much taller than a row and wide enough for long text. The spacing
        // comes only from moving the corner down.
        ui::drawLabel({corner, corner + Vec2{400, 150}}, line, kTextSize);
        corner.y += kRowHeight;
    }
}

void drawBar(float x, float input, Color color) {
    const float left = device::screenSize().x / 2 + x;
    // Screen y grows downwards, so the bar rises by subtracting from its foot: an input of 0.4
    // puts the top at 220. The clamp keeps the bar within 100 pixels.
    ui::drawBox({{left, kBarFoot - 100 * clamp01(input)}, {left + 10, kBarFoot}}, color);
}

Lines describeWheel(const char* name, const WheelCollider& wheel) {
    const WheelHit& hit = wheel.groundHit();
    return {joined(name, " Wheel RPM : ", whole(wheel.rpm())),
            joined(name, " Wheel Torque : ", whole(wheel.motorTorque)),
            joined(name, " Wheel brake : ", whole(wheel.brakeTorque)),
            joined(name, " Wheel Force : ", whole(hit.force)),
            joined(name, " Wheel Sideways Grip : ", decimals(1 - std::abs(hit.sidewaysSlip), 2)),
            joined(name, " Wheel Forward Grip : ", decimals(1 - std::abs(hit.forwardSlip), 2))};
}

// `on` is whether the driver aid is switched on, `acting` whether it is stepping in at this
// moment.
std::string describeAssist(const char* name, bool on, bool acting) {
    return joined(name, ": ", on ? "True" : "False",
                  ". Current State: ", acting ? "Engaged" : "Safe");
}

Lines describeSound(const char* name, const AudioSource& source) {
    return {joined("Engine Sound ", name, " Volume: ", decimals(source.volume(), 1)),
            joined("Engine Sound ", name, " Pitch: ", decimals(source.pitch, 1))};
}

}  // namespace

// Only reads the car's state. The four main wheel colliders must exist, while the engine sounds
// may be missing. All columns count from the middle of the screen, so the panel stays centred at
// any width.
void VHCCarControllerV2::drawDebugPanel() const {
    const float middle = device::screenSize().x / 2;
    ui::drawBox({{middle - 400, 10}, {middle + 400, 280}}, {0.25f, 0.25f, 0.25f, 0.7f});

    // A gear change wins over reverse, so shifting into or out of reverse reads N. Gears count
    // from 0 inside, hence the 1 added.
    const std::string gear = changingGear  ? "N"
                             : reverseGear ? "R"
                                           : std::to_string(currentGear + 1);
    drawColumn(-390, 10,
               {joined("Engine RPM : ", whole(engineRPM)), joined("Speed (KM/H) : ", whole(speed)),
                joined("Steer Angle : ", whole(FrontLeftWheelCollider->steerAngle)),
                joined("Automatic Shifting : ", automaticGear ? "Automatic" : "Manual"),
                "Gear No : " + gear});
    drawColumn(-390, 170,
               {describeAssist("ABS", ABS, ABSAct), describeAssist("TCS", TCS, TCSAct),
                describeAssist("ESP", ESP, ESPAct),
                joined("Mobile Horizontal Tilt : ", input::acceleration().x),
                joined("Mobile Vertical Tilt : ", input::acceleration().y)});

    drawColumn(-200, 10,
               {joined("Engine Running : ", engineRunning ? "Running" : "Stopped"),
                joined("Engine Starter : ", engineStarting ? "Starting" : "Stopped")});
    // Indexed by the value of _groundMaterial, so the names must keep the order of its enum, and a
    // new ground needs a name here too.
    constexpr const char* kGrounds[] = {"Asphalt", "Grass", "Sand"};
    // Ground figures come from the front left wheel alone and vanish while it is in the air.
    if (FrontLeftWheelCollider->groundHit().grounded)
        drawColumn(-200, 50,
                   {joined("Ground Material : ", kGrounds[static_cast<int>(_groundMaterial)]),
                    joined("Ground Grip : ", FrontLeftWheelCollider->forwardFriction.stiffness)});
    if (engineSoundOn) drawColumn(-200, 90, describeSound("On", *engineSoundOn));
    if (engineSoundOff) drawColumn(-200, 130, describeSound("Off", *engineSoundOff));
    // The first is the body's speed, the second that of the driven wheels' treads. A gap between
    // them shows wheels spinning or locking.
    drawColumn(-200, 190, {joined("Speed: ", speed), joined("WCSpeed: ", wheelRPMToSpeed)});

    // Six rows of 20 fill 120 pixels, so the rear wheels can start at 150 and still end inside the
    // box at 270.
    drawColumn(0, 10, describeWheel("Front Left", *FrontLeftWheelCollider));
    drawColumn(200, 10, describeWheel("Front Right", *FrontRightWheelCollider));
    drawColumn(0, 150, describeWheel("Rear Left", *RearLeftWheelCollider));
    drawColumn(200, 150, describeWheel("Rear Right", *RearRightWheelCollider));
    // Gas is green, brake red and clutch blue, from right to left.
    drawBar(-20, gasInput, {0, 1, 0, 1});
    drawBar(-35, brakeInput, {1, 0, 0, 1});
    drawBar(-50, clutchInput, {0, 0, 1, 1});
}

}  // namespace tamrin
