/*
 * Holds what the parts of the free-ride autopilot share during one errand: the car, the driver,
 * the frame counts and the trouble to report. `run` sets these up anew, while `log` and `down`
 * carry over from errand to errand. The manoeuvres below it may end by exception instead of
 * returning.
 */
#pragma once

#include "content/maps/maps.h"
#include "platform/scene/scene.h"
#include "playtest/autopilot/driver.h"
#include "playtest/autopilot/lookout.h"
#include "vehicle/car_controller.h"
#include "vehicle/controls.h"

namespace tamrin {

struct Roamer::State {
    static constexpr int kFramesPerLook = 8, kFramesToBeStuck = 150;
    static const MapPlan& plan() { return mapPlan(shared.LOCATION_MANAGER.CURRENT_MAP); }

    Roamer& roamer;
    Workbench& bench;
    std::optional<Driver> driver{};
    Log log{};
    std::string trouble{};

    Errand errand{};
    Ref<VHCCarControllerV2> car{};
    int framesLeft = 0, framesStill = 0;
    bool down = false;  ///< overturned or under the ground

    Vec2 position() const { return planOf(car->object().position()); }
    // The small addend keeps a car that points straight up or down from giving a zero vector to
    // normalise.
    Vec2 facing() const { return glm::normalize(planOf(car->object().forward()) + 1e-5f); }
    // True whenever the gas pedal cannot be used. It reads through `car`, which must exist.
    bool held() const {
        return suspended() || timeScale() == 0 || !car->gasPedalUI ||
               !car->gasPedalUI->object().active();
    }

    bool run(const Errand& wanted, const std::function<void()>& job);
    void checkOver();
    void sitOutPanels();
    void frame();

    enum class Halt { Arrived, Stuck, Lost };
    void travel(const std::vector<Vec3>& points, bool avoidsFixedThings);
    Halt keepTo(const Course& course, float& along, bool avoidsFixedThings);
    void handOver(const Course& course, float along, const Lookout::Advice& advice);
    bool creep(Leg leg);
    float sweep(float side, bool backwards, float mostDegrees);
    void turnTowards(Vec2 target);
    void backAway(int attempt);
};

}  // namespace tamrin
