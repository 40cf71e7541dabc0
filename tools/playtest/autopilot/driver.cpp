/*
 * Drives a car along a leg by holding and releasing its on-screen controls, one frame at a time.
 * begin plans speeds for the whole line; then each step locates the car, compares that with the
 * plan and turns the wanted curvature and speed into presses. Locating has to come first, since
 * steering, pedals and getting unstuck all work from the progress, speed and errors it stores.
 * Grip is measured as the car goes and scales the plan.
 */
#include "playtest/autopilot/driver.h"

#include "vehicle/car_controller.h"
#include "vehicle/controls.h"

namespace tamrin {
namespace {

constexpr float kWheelbase = 2.42f;     // m
constexpr float kUndersteer = 0.0045f;  // radians more lock for each m/s² sideways
constexpr float kReaction = 0.14f;      // seconds from a finger to the car's answer
constexpr float kHandbraking = 3.2f;    // m/s², by the rear wheels alone
constexpr float kCreep = 0.9f;          // m/s: the last of a stop
constexpr float kLowestBraking = 1.7f;  // m/s; any slower and the brake pedal would engage reverse
constexpr float kTurningRound = 3.2f;   // m/s, while the car points well away from its line
constexpr int kFramesToBeStuck = 110, kFramesToBackOff = 130;

// Positive to the right: from (0, 1) to (1, 0) is a quarter turn.
float signedAngle(Vec2 from, Vec2 to) {
    return std::atan2(from.y * to.x - from.x * to.y, glm::dot(from, to));
}

float planned(const std::vector<float>& speeds, float distance) {
    // Stops just short of the last entry so that the next one exists: with 10 speeds the place is
    // at most 8.999. It takes at least two speeds.
    const float place =
        clamp(distance / kPlanSpacing, 0, static_cast<float>(speeds.size()) - 1.001f);
    const auto i = static_cast<std::size_t>(place);
    return lerp(speeds[i], speeds[i + 1], place - static_cast<float>(i));
}

}  // namespace

void Driver::begin(Leg leg) {
    if (!car_) car_ = bench_.car().get<VHCCarControllerV2>();
    leg_ = std::move(leg);
    line_ = DrivingLine{leg_.line};
    // Progress is that of the rear axle, 1.21 m behind the car's middle. Going forwards the leg
    // therefore ends that much before the line does, and in reverse that much after, which puts
    // the middle on the line's end.
    const float axleLead = leg_.byRearAxle ? 0 : (leg_.reverse ? 1.0f : -1.0f) * kWheelbase / 2;
    end_ = line_.length() + axleLead;
    progress_ = line_.nearest(car_->object().position(), -50, leg_.byRearAxle ? 2 : 12);
    stopping_ = false;
    framesStill_ = framesBackingOff_ = 0;
    swerve_ = 0;
    planSpeeds();
}

void Driver::planSpeeds() {
    Pace pace{leg_.pace.cornering * leg_.grip, leg_.pace.braking * leg_.grip};
    if (leg_.reverse) pace.braking = std::min(pace.braking, kHandbraking);
    bendSpeeds_ = bendSpeeds(line_, pace);
    brakeInTime(bendSpeeds_, pace);
    // Kept apart from the bend speeds because wantedSpeed scales those by the measured grip and
    // leaves these as they are.
    cappedSpeeds_.assign(bendSpeeds_.size(), leg_.topKmh / kKmhPerMetreASecond);
    if (leg_.capKmh)
        for (std::size_t i = 0; i < cappedSpeeds_.size(); ++i)
            cappedSpeeds_[i] =
                std::min(cappedSpeeds_[i],
                         leg_.capKmh(static_cast<float>(i) * kPlanSpacing) / kKmhPerMetreASecond);
    brakeInTime(cappedSpeeds_, {0, std::min(pace.braking, leg_.pace.braking * 0.6f)});
}

void Driver::locate() {
    const Object& car = car_->object();
    const Vec3 axle = car.toWorld({0, 0, -kWheelbase / 2});
    // The narrow window keeps progress from jumping to another part of a line that passes close by
    // itself.
    progress_ = line_.nearest(axle, progress_ - 1, progress_ + 3);
    const Vec2 along = planOf(line_.direction(progress_));
    offLine_ = glm::dot(planOf(axle - line_.at(progress_)), Vec2{along.y, -along.x});
    speed_ = car_->forwardVelocity() * (leg_.reverse ? -1 : 1);

    // At speed the tyres slip, and where the car goes matters more than where it points.
    const Vec2 nose = planOf(car.forward()) * (leg_.reverse ? -1.0f : 1.0f);
    // Velocity counts for nothing up to 4.8 m/s and in full from 12.8 m/s.
    const Vec2 travel = nose * 4.0f + planOf(car_->rigid->velocity()) * clamp01(speed_ / 8 - 0.6f);
    const float reach = 2.2f + 0.75f * std::abs(speed_);
    const float aside = swerve_ * clamp01(2 - std::abs(progress_ - stuckAt_) / 7);
    // At 10 m/s, 2 m right of the line, the reach is 9.7 m and the car aims about 12 degrees to
    // the left.
    const float approach = clamp(std::atan((aside - offLine_) / reach), -1.1f, 1.1f);
    const Vec2 way = planOf(line_.direction(progress_, 1 + 0.4f * std::abs(speed_)));
    headingError_ = radians(deltaAngle(0, degrees(signedAngle(travel, way) + approach)));

    const float felt =
        std::min(leg_.grip, car_->FrontLeftWheelCollider->sidewaysFriction.stiffness);
    // Lost grip is believed at once, but regained grip comes back by only 0.002 a frame, so one
    // good patch does not speed the car up.
    grip_ = std::min(felt, grip_ + 0.002f);
}

float Driver::wantedCurvature() const {
    const float speed = std::abs(speed_);
    const float bend = line_.curvature(progress_ + speed * kReaction * 1.3f, 1.5f + 0.6f * speed);
    return bend + headingError_ / (0.75f + 0.3f * speed / grip_);
}

float Driver::wantedSpeed() const {
    const float ahead = progress_ + std::max(speed_, 0.0f) * 2 * kReaction;
    // Taking the lower of here and ahead slows the car before a bend and holds it back until the
    // bend is behind it.
    const float bends = std::min(planned(bendSpeeds_, ahead), planned(bendSpeeds_, progress_));
    // Cornering speed goes with the root of grip: a quarter of the planned grip allows half the
    // speed.
    float wanted = std::min({bends * std::sqrt(grip_ / leg_.grip), planned(cappedSpeeds_, ahead),
                             planned(cappedSpeeds_, progress_)});
    const float lost = std::max(std::abs(headingError_) - 0.12f, 0.0f);
    // Up to 0.12 radians of error cost practically nothing; at 1.12 the limit is about 4.4 m/s.
    wanted = std::min(wanted, kTurningRound + 1.2f / (lost * lost + 1e-3f));
    if (!leg_.stopAtEnd) return wanted;
    const float braking =
        (leg_.reverse ? kHandbraking : lerp(kHandbraking, leg_.pace.braking, speed_ / 12)) * grip_ *
        0.7f;
    return std::min(wanted,
                    std::sqrt(kCreep * kCreep + 2 * braking * std::max(end_ - ahead - 0.1f, 0.0f)));
}

void Driver::steer(float curvature) {
    const float speed = std::abs(speed_);
    const float limit = 13 * grip_ / std::max(speed * speed, 1.0f);
    curvature = clamp(curvature, -limit, limit);
    // The first part is the lock for the curve itself, the second what the tyres' slip takes. At a
    // curvature of 0.05, 10 m/s and full grip they are 0.120 and 0.023 radians.
    float lock =
        std::atan(kWheelbase * curvature) + kUndersteer / grip_ * curvature * speed * speed;
    if (leg_.reverse) lock = -lock;
    else if (speed > 6) lock += 0.09f * (curvature * speed - car_->rigid->angularVelocity().y);
    const float input = degrees(lock) / car_->steerAngle;
    // Each arrow is pressed until the two together give the input.
    const float now = car_->rightArrowUI->input - car_->leftArrowUI->input;
    press(car_->rightArrowUI, input > 0 && now < input ? 2 : 0);
    press(car_->leftArrowUI, input < 0 && now > input ? 2 : 0);
}

void Driver::pedal(float wanted, bool backwards) {
    const float speed = car_->forwardVelocity() * (backwards ? -1 : 1);
    const float shortfall = wanted - speed;
    const bool inGear = car_->reverseGear == backwards;
    const bool rollsAway = speed < -0.7f;
    // Wanting 5 m/s at 4 gives 0.25 + 1 * (0.35 + 0.16) = 0.76 of the pedal. Out of gear, a steady
    // 0.4 asks for the change.
    const float drive = !inGear ? 0.4f : wanted <= 0 ? 0 : 0.25f + shortfall * (0.35f + speed / 25);
    const bool canBrake = !backwards && inGear && speed > kLowestBraking;
    const float brake = canBrake ? (-shortfall - 0.2f) * 0.7f : 0;
    press(backwards ? car_->brakePedalUI : car_->gasPedalUI, rollsAway ? 0 : drive);
    // A hard stop leaves the front tyres no grip to steer with.
    const float hardest = lerp(0.7f, 0.35f, std::abs(car_->steerInput)) * grip_;
    press(backwards ? car_->gasPedalUI : car_->brakePedalUI,
          std::min(brake, std::max(hardest, 0.2f)));
    // The handbrake takes over where the brake pedal cannot be used, and holds a car that rolls
    // the wrong way.
    const bool lever = rollsAway || (!canBrake && (wanted <= 0 || shortfall < -0.4f));
    press(car_->handbrakeUI, lever ? 0.25f : 0);
}

bool Driver::backOff() {
    const bool still = std::abs(speed_) < 0.35f && !car_->changingGear && car_->engineRunning;
    framesStill_ = still && framesBackingOff_ == 0 ? framesStill_ + 1 : 0;
    if (leg_.getsUnstuck && framesStill_ > kFramesToBeStuck) {
        ++timesStuck_;
        framesBackingOff_ = kFramesToBackOff;
        // Something on the line itself is passed on the left, then on the right, then wider.
        if (std::abs(progress_ - stuckAt_) > 10) swerve_ = 0;
        // Repeated stops at one place give -2.8, 2.8, -5.6, 5.6, -8.4 and 8.4 m, and then start
        // small again at -3.2. A car pointing well away from the line is not swerved, as its
        // heading is the likelier trouble.
        if (std::abs(headingError_) < 0.6f)
            swerve_ = swerve_ < 0 ? -swerve_ : -std::fmod(swerve_, 8.0f) - 2.8f;
        stuckAt_ = progress_;
    }
    if (framesBackingOff_ == 0) return false;
    --framesBackingOff_;
    // The opposite lock while going the opposite way still turns the nose towards the line.
    steer(-clamp(headingError_ * 0.3f, -0.3f, 0.3f));
    pedal(3.5f, !leg_.reverse);
    return true;
}

bool Driver::step() {
    if (!car_) return false;
    // Without control the leg is still under way, so the caller keeps running frames until the
    // pedals are back.
    if (!car_->canControl || !car_->gasPedalUI || !car_->gasPedalUI->object().active()) {
        liftFingers();
        return true;
    }
    locate();
    const float left = end_ - progress_;
    if (!leg_.stopAtEnd && left <= 0) return false;
    const float lastStretch = speed_ * speed_ / (2 * kHandbraking * grip_) + speed_ * 0.05f + 0.02f;
    // Once set this stays set, so the car does not set off again in the middle of its stop. At 1.5
    // m/s with full grip the last stretch is about 0.45 m.
    stopping_ = stopping_ || (leg_.stopAtEnd && left < (speed_ < kLowestBraking ? lastStretch : 0));
    if (stopping_) {
        steer(speed_ > 0.5f ? wantedCurvature() : 0);
        pedal(0, car_->reverseGear);
        return car_->speed > 0.4f;
    }
    if (backOff()) return true;
    steer(wantedCurvature());
    pedal(wantedSpeed(), leg_.reverse);
    return true;
}

Driver::Outcome Driver::drive(Leg leg, const std::function<bool()>& until) {
    begin(std::move(leg));
    float allowed = 60;  // seconds
    // Three times the planned time on top of the minute: 120 m at 12 m/s or more add 30 s. The
    // lower limit of 0.5 m/s keeps a planned standstill from giving endless time.
    for (std::size_t i = 0; i < bendSpeeds_.size(); ++i)
        allowed += 3 * kPlanSpacing / clamp(std::min(bendSpeeds_[i], cappedSpeeds_[i]), 0.5f, 12);
    Outcome outcome = Outcome::TimedOut;
    for (; allowed > 0 && outcome == Outcome::TimedOut; allowed -= Engine::kFrameAt60) {
        if (!car_ || (until && until())) outcome = Outcome::Interrupted;
        else if (!step()) outcome = Outcome::Arrived;
        else bench_.frames(1);
    }
    liftFingers();
    return outcome;
}

void Driver::halt() {
    if (!car_) car_ = bench_.car().get<VHCCarControllerV2>();
    liftFingers();
    for (int frame = 0; frame < 1200 && car_ && car_->speed > 0.4f; ++frame) {
        pedal(0, car_->reverseGear);
        bench_.frames(1);
    }
    liftFingers();
}

void Driver::press(const Ref<VHCUIController>& control, float wanted) {
    if (!control) return;
    const Object& object = control->object();
    // A finger whose control was hidden under it must come down anew.
    const bool lost = bench_.holding(object.name) && !control->pressing;
    // The finger stays down only until the control's own input reaches what is wanted, so part of
    // a pedal is held by pressing and letting go.
    if (control->input < wanted && object.active() && !lost) bench_.hold(object.name);
    else bench_.release(object.name);
}

void Driver::liftFingers() {
    for (const char* control : {"gas", "brake", "left", "right", "handbrake"})
        bench_.release(control);
}

}  // namespace tamrin
