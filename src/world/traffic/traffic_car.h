#pragma once

#include <array>

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"

namespace tamrin {

// A route is an object of one of these names, with its points under it in driving order.
inline constexpr const char* kTrafficRoute = "WAYpoints";
inline constexpr const char* kOppositeTrafficRoute = "WAYpoints_INVER";

/// Drives round a route at 40 km/h and watches nothing. Once the player hits it, it stands for
/// good.
class AI_Traffic_Car_PRO : public Component {
public:
    enum CType2 { NORMCAR };
    enum class Status { Drive, Stop };

    bool INVER = false;  ///< takes the opposite route
    WIRE(WheelCollider, F_L_Wheel);
    WIRE(WheelCollider, F_R_Wheel);
    WIRE(WheelCollider, B_L_Wheel);
    WIRE(WheelCollider, B_R_Wheel);
    WIRE(Object, BreakeLight);
    WIRE(Object, COLLISION_LIGHTS);
    /// The route point that it has just passed, from 1; from the first frame on, the one ahead.
    int currentWaypoint = 0;
    CType2 CarType = NORMCAR;

    float EngineMoment = 100;  ///< N·m on each front wheel
    float MaxSpeed = 100;      ///< m/s
    Status CarStatus = Status::Drive;
    int STATUS = 0;        ///< 1 while the hazard lights of a hit are on
    float inputSteer = 0;  ///< -1..1

    void onFirstFrame() override;
    void onFrame() override;
    void onCollision(const Collision& collision) override;

protected:
    virtual Routine NORMAL_MODE_CAR();
    virtual void Adv() { CarStatus = Status::Drive; }
    virtual void Navigate_to_waypoint();

private:
    void brakeAll(float torque);
    void brakeFront(float torque);

    Ref<RigidBody> body_;
    std::vector<Vec3> route_;  ///< entry 0 is the route's own object, which is never driven to
};

}  // namespace tamrin
