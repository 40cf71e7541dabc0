#pragma once

#include "content/levels/driving_line.h"
#include "playtest/workbench.h"

namespace tamrin {

class VHCCarControllerV2;
class VHCUIController;

/// One stretch to drive, in one direction.
struct Leg {
    std::vector<Vec3> line;  ///< from about where the car is; heights are ignored
    float topKmh = 999;
    bool stopAtEnd = true;  ///< otherwise the car passes the end at speed
    bool reverse = false;   ///< tail first along the line
    /// The line and its end are for the middle of the rear axle, not for the middle of the car.
    bool byRearAxle = false;
    /// On asphalt. The driver feels poorer grip through the tyres and slows down by itself.
    Pace pace = kEasyPace;
    /// The most grip to count on, for a leg that leaves the asphalt at speed: sand 0.67, ice 0.33.
    float grip = 1;
    /// Optional: km/h at most, that many metres along the line. The driver brakes in time for it.
    std::function<float(float metres)> capKmh{};
    bool getsUnstuck = true;  ///< by backing off and trying again
};

/// Drives the player's car by touches alone: the arrows, the two pedals and the handbrake. It needs
/// the arrow controls, and leaves any shifting to the gearbox or to its caller. While the HUD is
/// hidden or the start lights are on, it waits.
class Driver {
public:
    enum class Outcome { Arrived, Interrupted, TimedOut };

    explicit Driver(Workbench& bench) : bench_(bench) {}

    /// Runs frames until the leg is driven or `until` holds, and then lifts its fingers. A leg that
    /// takes far longer than its length explains times out.
    Outcome drive(Leg leg, const std::function<bool()>& until = {});
    /// Brakes to a standstill.
    void halt();

    // For a caller that runs the frames itself.

    void begin(Leg leg);
    /// Places the fingers for the next frame. False once the leg is driven.
    bool step();
    void liftFingers();

    /// Metres along the leg, and to the right of it.
    float progress() const { return progress_; }
    float offLine() const { return offLine_; }
    /// In all legs so far.
    int timesStuck() const { return timesStuck_; }

private:
    void planSpeeds();
    void locate();
    float wantedCurvature() const;
    float wantedSpeed() const;
    void steer(float curvature);
    void pedal(float wanted, bool backwards);
    bool backOff();
    void press(const Ref<VHCUIController>& control, float wanted);

    Workbench& bench_;
    Ref<VHCCarControllerV2> car_;
    Leg leg_;
    DrivingLine line_;
    std::vector<float> bendSpeeds_, cappedSpeeds_;  ///< m/s, kPlanSpacing apart
    float end_ = 0;                                 ///< the progress at which the leg is over

    float progress_ = 0, offLine_ = 0;
    float speed_ = 0;         ///< m/s in the leg's direction
    float headingError_ = 0;  ///< radians to the right that the car should turn
    float grip_ = 1;
    bool stopping_ = false;

    int framesStill_ = 0, framesBackingOff_ = 0;
    int timesStuck_ = 0;
    float stuckAt_ = 0, swerve_ = 0;  ///< where it last stuck, and metres aside to pass there
};

}  // namespace tamrin
