#include "content/maps/living/traffic_cars.h"

#include "content/art/vehicles/vehicles.h"
#include "content/sound/sounds.h"
#include "data/blackboard.h"
#include "data/tags.h"
#include "world/distance_switch.h"
#include "world/traffic/traffic.h"
#include "world/traffic/traffic_car.h"

namespace tamrin {
namespace {

// Every shape has the same running gear under its body, so that all take a corner alike.
constexpr float kHalfTrack = 0.72f, kHalfWheelbase = 1.1f;
constexpr float kMountHeight = 0.4f;
constexpr float kDampingTime = 0.1f;  // seconds: the damper over the spring

/// Rolls and steers the wheels that are seen.
class RollingWheels : public Component {
public:
    RollingWheels(const std::array<Object*, 4>& wheels, float radius)
        : wheels_(wheels), radius_(radius) {}
    WIRE(RigidBody, body);
    WIRE(WheelCollider, steered);

    void onLateFrame() override {
        roll_ = std::fmod(
            roll_ + degrees(glm::dot(body->velocity(), object().forward()) * frameTime() / radius_),
            360.0f);
        for (int i = 0; i < 4; ++i)
            wheels_[i]->setLocalRotation(euler(roll_, i < 2 ? steered->steerAngle : 0, 0));
    }

private:
    std::array<Object*, 4> wheels_;
    float radius_;
    float roll_ = 0;
};

WheelCollider& addWheel(Object& car, float side, float end) {
    auto& wheel =
        car.addChild("Wheel collider",
                     {side * kHalfTrack, kMountHeight - kTrafficOriginHeight, end * kHalfWheelbase})
            .add<WheelCollider>();
    wheel.spring = 24500;  // half the travel under a quarter of a tonne
    wheel.damper = wheel.spring * kDampingTime;
    if (end < 0) wheel.sidewaysFriction = {0.12f, 1.1f, 0.6f, 1};
    wheel.forwardFriction.stiffness = wheel.sidewaysFriction.stiffness = 2;
    return wheel;
}

void addEngineSound(Object& car, Vehicle vehicle) {
    auto& engine = car.add<AudioSource>();
    engine.clip = clip(Sound::trafficEngine);
    engine.loop = engine.playsWhenEnabled = true;
    engine.spatialBlend = 1;
    engine.maxDistance = 45;
    engine.pitch = vehicle == Vehicle::Lorry ? 0.7f : vehicle == Vehicle::Van ? 0.85f : 1;
    engine.setVolume(0.6f);
}

/// A car stopped by the player stands braked for good with its brake lights on, often turned across
/// its lane, and the traffic would pile into it and tip it over. So, like a road block, it makes
/// way just before another traffic car touches it.
void addLookout(Object& brakeLights, Object& car, const VehicleSize& size) {
    constexpr float kMargin = 1.2f;  // metres round the body: some frames ahead of a car at 40 km/h
    Object& lookout = brakeLights.addChild("Lookout", size.centre);
    lookout.add<BoxCollider>(size.size + Vec3(2 * kMargin, 0, 2 * kMargin)).setTrigger(true);
    lookout.add<COLLIDER_CHECK>().OBJ = car;
}

void addLooks(Object& body, Vehicle vehicle) {
    if (vehicle == Vehicle::Van) body.add<AI_STYLE_SELECTOR>().TEXTURE = vanLiveries();
    else body.add<COLOR_CHANGER>().COLOR.assign(vehicleColors().begin(), vehicleColors().end());
}

void buildCar(Object& car, Vehicle vehicle, bool opposite) {
    static const auto paintwork =
        std::make_shared<const PhysicMaterial>(PhysicMaterial{"Paintwork", 0.25f});
    const VehicleSize size = vehicleSize(vehicle);
    car.name = "Traffic car";
    car.tag = kTrafficTag;
    Object& shape = car.addChild("Shape", -kUp * kTrafficOriginHeight);
    shape.tag = kTrafficCarTag;
    shape.add<BoxCollider>(size.size, size.centre).material = paintwork;
    const VehicleModel model = addVehicle(shape, vehicle);
    setShown(model.runningLights, shared.MENU_MANAGER.WEATHER != kSunny);
    addLooks(model.body->object(), vehicle);

    auto& body = car.ensure<RigidBody>();
    body.mass = 1000;
    body.inertia = {1600, 1750, 460};
    body.drag = 0.05f;
    auto& driver = car.add<AI_Traffic_Car_PRO>();
    driver.INVER = opposite;
    driver.F_L_Wheel = addWheel(car, -1, 1);
    driver.F_R_Wheel = addWheel(car, 1, 1);
    driver.B_L_Wheel = addWheel(car, -1, -1);
    driver.B_R_Wheel = addWheel(car, 1, -1);
    driver.BreakeLight = model.brakeLights;
    addLookout(*model.brakeLights, car, size);
    driver.COLLISION_LIGHTS = model.hazardLights;
    auto& wheels = car.add<RollingWheels>(model.wheels, size.wheelRadius);
    wheels.body = body;
    wheels.steered = driver.F_L_Wheel;
    car.add<TRAFFIC_DESTROYS>();
    addEngineSound(car, vehicle);
}

}  // namespace

std::vector<Template> trafficCars(bool opposite) {
    using enum Vehicle;
    std::vector<Template> cars;
    for (const Vehicle vehicle :
         {Saloon, Saloon, Hatchback, Hatchback, Estate, OffRoader, Tamrin, Van, Lorry})
        cars.emplace_back([vehicle, opposite](Object& car) { buildCar(car, vehicle, opposite); });
    return cars;
}

}  // namespace tamrin
