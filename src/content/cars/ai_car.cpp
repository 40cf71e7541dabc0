/*
 * Turns a bare object into a computer-driven car, and lays out the routes and brake zones for such
 * cars. Both car builders put the visible model on the object first, because the running gear
 * needs the model's wheels, and then share one helper that adds the controller and the driver. The
 * bundle they return holds references to those two components, so it must not outlive the object.
 */
#include "content/cars/ai_car.h"

#include "content/art/car/tamrin.h"
#include "data/tags.h"

namespace tamrin {
namespace {

// Hands back the concrete controller as its AIDriver base, so the caller can set shared fields
// without knowing the kind. A kind with no case of its own gets VHCAICarController3.
AIDriver& addDriverOfKind(Object& car, AIDriver::Kind kind) {
    switch (kind) {
        case AIDriver::Kind::FreeRide: return car.add<VHCAICarController>();
        case AIDriver::Kind::Racer: return car.add<VHCAICarController1>();
        case AIDriver::Kind::Drag: return car.add<VHCAICarController2>();
        default: return car.add<VHCAICarController3>();
    }
}

AiCar makeDrivable(Object& object, AIDriver::Kind kind, const VehicleSize& size,
                   const VehicleModel& model) {
    object.layer = kAiCarLayer;
    VHCCarControllerV2& car = addRunningGear(object, CarSetup::Rival, size, model.wheels);
    car.runEngineAtAwake = car.useDamage = false;
    car.engineRunning = true;
    car.brakeInput = 1;
    AIDriver& driver = addDriverOfKind(object, kind);
    driver.nextWaypointPassRadius = 14;
    return {car, driver, model};
}

}  // namespace

AiCar addRivalCar(Object& object, AIDriver::Kind kind, const TexturePtr& skin) {
    const TamrinModel model = addRivalTamrin(object, skin);
    const AiCar rival =
        makeDrivable(object, kind, tamrinSize(), {model.chassis, model.body, model.wheels});
    // The lamps go straight to the controller because VehicleModel, as filled for a rival above,
    // leaves them out.
    rival.controller.headLights.assign(model.headLights.begin(), model.headLights.end());
    rival.controller.brakeLights.assign(model.brakeLights.begin(), model.brakeLights.end());
    return rival;
}

AiCar addAiVehicle(Object& object, AIDriver::Kind kind, Vehicle vehicle, Color paint) {
    return makeDrivable(object, kind, vehicleSize(vehicle), addVehicle(object, vehicle, paint));
}

VHCAIWaypointsContainer& addRoute(Object& parent, std::span<const Vec3> points) {
    auto& route = parent.addChild("Route").add<VHCAIWaypointsContainer>();
    for (const Vec3 point : points) {
        Object& waypoint = route.object().addChild("Waypoint");
        waypoint.setPosition(point);
        route.waypoints.emplace_back(waypoint);
    }
    return route;
}

VHCAIWaypointsContainer& addChaseRoute(Object& parent, Ref<Object> quarry) {
    VHCAIWaypointsContainer& route = addRoute(parent, {});
    // The quarry itself becomes the single waypoint, not a child placed where it stood, so the
    // target moves with it.
    route.waypoints = {std::move(quarry)};
    return route;
}

VHCAIBrakeZone& addBrakeZone(Object& parent, Vec3 centre, float heading, Vec3 size,
                             float targetKmh) {
    Object& object = parent.addChild("Brake zone");
    object.setPose(centre, yaw(heading));
    object.add<BoxCollider>(size).setTrigger(true);
    auto& zone = object.add<VHCAIBrakeZone>();
    zone.targetSpeed = targetKmh;
    return zone;
}

}  // namespace tamrin
