/*
 * Builds the drivable part of a car onto an object that already has its wheel models.
 * addRunningGear adds the controller, then the rigid body, then four wheel colliders, then the
 * ground materials, and last calls one tuning function picked by the CarSetup value. The tunings
 * come last because they write into the controller, and the drift one also into wheel colliders
 * that must exist by then. Whatever a tuning leaves unset keeps the controller's own default.
 * Materials for ground, paintwork and skid marks are made once and shared by all cars.
 */
#include "content/cars/running_gear.h"

#include "content/art/kit/painter.h"
#include "content/maps/kit/ground_looks.h"
#include "vehicle/tyres.h"

namespace tamrin {
namespace {

using WheelType = CarEngine::WheelType;

constexpr float kMass = 1200;
constexpr float kFrontShare = 0.55f;  // of the weight
constexpr float kSag = 0.1f;          // m that the springs give under it: half their travel
constexpr float kDampingTime = 0.1f;  // seconds: the damper over the spring
// Metres above the object's origin, which is at road level: the hubs in tamrinSize() are as high
// as the wheel radius. It is well below the middle of the body box, 0.8, so the car leans less in
// bends than an evenly filled box would.
constexpr float kCentreOfMassHeight = 0.45f;
// About the axes x, y and z, so pitch, yaw and roll. It is near that of a solid 1200 kg box of the
// size in tamrinSize(), which would have about 1790, 1920 and 380. A change to kMass or to the box
// calls for a change here too, as nothing derives it.
const Vec3 kInertia{1900, 2100, 550};

// addWheel gives these to the front and rear wheels of every setup. Only tuneForDrift replaces the
// rear one afterwards.
constexpr FrictionCurve kFrontSideways{0.18f, 1, 0.6f, 0.9f};
constexpr FrictionCurve kRearSideways{0.12f, 1.1f, 0.6f, 1};

PhysicMaterialPtr surface(std::string name, float friction) {
    return std::make_shared<const PhysicMaterial>(PhysicMaterial{std::move(name), friction});
}

// Also the base that tuneForDrag starts from, so a change here reaches the drag car wherever that
// function does not set the same field again.
void tuneForRoad(VHCCarControllerV2& car) {
    car._wheelTypeChoise = WheelType::FWD;
    car.engineTorque = 2000;
    car.maxspeed = 110;
    car.brake = 2500;
    car.steerAngle = 37;
    car.highspeedsteerAngleAtspeed = 40;
    // A gear's entry is also the span of its rev range, which is all that the top gear's does.
    car.gearSpeed = {32, 45, 102, 60};
    // One curve for each entry of gearSpeed, in the same order, as pairs of speed and pull. Second
    // gear, for example, pulls hardest with .38 at 28 and has nothing left at 95.
    car.engineTorqueCurve = {{{{24, .45f}, {35, .26f}, {50, 0}}},
                             {{{0, .25f}, {28, .38f}, {50, .36f}, {70, .28f}, {95, 0}}},
                             {{{0, .15f}, {42, .3f}, {80, .28f}, {115, .22f}, {150, 0}}},
                             {{{0, .1f}, {90, .21f}, {120, .2f}, {160, .15f}, {200, 0}}}};
}

void tuneForDrift(VHCCarControllerV2& car) {
    car._wheelTypeChoise = WheelType::DRIFT;
    car.engineTorque = 5000;
    car.maxspeed = 110;
    car.brake = 2500;
    car.highspeedsteerAngle = 32;
    // The falling torque is what sets the speed of a steady circle.
    car.gearSpeed = {30, 100};
    car.engineTorqueCurve = {{{{35, .3f}, {60, 0}}}, {{{0, .2f}, {30, .3f}, {75, .3f}, {105, 0}}}};
    // The rear wheels alone lose the friction that addWheel gave them; the front pair keeps
    // kFrontSideways. The colliders are dereferenced here, so they must be in the controller
    // before this runs.
    for (WheelCollider* rear :
         {car.RearLeftWheelCollider.get(), car.RearRightWheelCollider.get()}) {
        rear->forwardFriction = {0.45f, 1.25f, 0.8f, 1.25f};
        rear->sidewaysFriction = {0.7f, 1.8f, 1, 1.8f};
    }
}

// The road tuning has to be applied first, since the lines after it overwrite part of it. What
// stays from it is the engine torque of 2000, the brake and the steering.
void tuneForDrag(VHCCarControllerV2& car) {
    tuneForRoad(car);
    car._wheelTypeChoise = WheelType::AWD;
    car.maxspeed = 240;
    // A gear reaches the red line at its own entry plus the one before, and must still pull there.
    car.gearSpeed = {45, 55, 95, 110, 130};
    // By the rule above the red lines are at 45, 45 + 55 = 100, 55 + 95 = 150, 95 + 110 = 205 and
    // 110 + 130 = 240. The curves still give .12, .11, .11, .125 and .145 there, and reach zero
    // only beyond. When an entry of gearSpeed changes, check the curve of that gear and of the
    // next.
    car.engineTorqueCurve = {
        {{{35, .19f}, {45, .12f}, {55, 0}}},
        {{{0, .05f}, {25, .1f}, {45, .16f}, {85, .16f}, {100, .11f}, {112, 0}}},
        {{{0, .03f}, {60, .07f}, {95, .145f}, {135, .145f}, {150, .11f}, {165, 0}}},
        {{{0, .02f}, {100, .07f}, {145, .145f}, {190, .145f}, {205, .125f}, {222, 0}}},
        {{{0, .015f}, {150, .08f}, {200, .145f}, {240, .145f}, {270, 0}}}};
}

void tuneForRival(VHCCarControllerV2& car) {
    car._wheelTypeChoise = WheelType::AWD;
    car.engineTorque = 2500;
    car.maxspeed = 130;
    car.steerAngle = 35;
    car.highspeedsteerAngle = 12;
    car.highspeedsteerAngleAtspeed = 70;
    car.gearShiftingDelay = 0.25f;
    car.gearSpeed = {45, 90, 140, 200};
    // A curve with a single key has the same value at every speed, so a gear never runs out of
    // pull. The loop appends one curve for each of the four gears, where the other tunings assign
    // the whole list.
    for (const float pull : {.34f, .28f, .24f, .2f}) car.engineTorqueCurve.push_back({{{0, pull}}});
}

// Hangs one wheel collider on a child object of its own and returns a reference to it; the object
// keeps the ownership.
WheelCollider& addWheel(Object& car, Vec3 hub, float radius, bool front) {
    // The mount is raised by the sag, so that the wheel comes to rest at the hub. With a travel of
    // 0.2 m the wheel can hang 0.1 m below the hub, and the car's weight presses it back up by
    // that 0.1 m.
    Object& mount = car.addChild("Wheel collider", hub + kUp * kSag);
    auto& wheel = mount.add<WheelCollider>();
    wheel.radius = radius;
    wheel.suspensionDistance = 2 * kSag;
    // Each spring carries half of its axle's weight at a compression of kSag. In front that is
    // 1200 * 9.81 * 0.55 / 2 = 3237 N over 0.1 m, so 32373 N/m; at the back it is 26487 N/m.
    // Changing the mass or the sag therefore leaves the ride height as it was.
    wheel.spring = kMass * 9.81f * (front ? kFrontShare : 1 - kFrontShare) / 2 / kSag;
    wheel.damper = wheel.spring * kDampingTime;
    wheel.sidewaysFriction = front ? kFrontSideways : kRearSideways;
    mount.add<VHCWheelCollider>();
    return wheel;
}

// Gives the car its box, mass and balance, and hands the body to the controller.
void addBody(Object& object, const VehicleSize& size, VHCCarControllerV2& car) {
    static const PhysicMaterialPtr paintwork = surface("Paintwork", 0.25f);
    object.add<BoxCollider>(size.size, size.centre).material = paintwork;
    auto& body = object.ensure<RigidBody>();
    body.mass = kMass;
    body.inertia = kInertia;
    // The centre of mass is placed between the axles so that the front one carries kFrontShare of
    // the weight, the share that addWheel's springs are made for. With axles at -1.21 and 1.21 it
    // lies at -1.21 + 0.55 * 2.42 = 0.121, a little ahead of the middle. If the two disagreed, the
    // car would sit nose up or nose down.
    body.centreOfMass = {0, kCentreOfMassHeight,
                         lerp(size.wheels[2].z, size.wheels[0].z, kFrontShare)};
    car.rigid = body;
    car.COM = object.addChild("COM", body.centreOfMass);
}

// Passes on the very objects that groundPhysics() returns. A new material with the same name and
// friction would be a different object from the one that the ground's colliders carry.
void learnGround(VHCCarControllerV2& car) {
    car.asphaltPhysicsMaterial = groundPhysics().asphalt;
    car.grassPhysicsMaterial = groundPhysics().grass;
    car.sandPhysicsMaterial = groundPhysics().sand;
    car.ICEPhysicsMaterial = groundPhysics().ice;
    car.terrainPhysicsMaterial = terrainPhysicMaterial();
    car.UseTerrainSplatMapForGroundPhysics = true;
    // Terrain has no layer of asphalt here: its gravel is given the asphalt index, so gravel
    // tracks count as the firm surface.
    car.terrainSplatMapAsphaltIndex = kGravelLayer;
    car.terrainSplatMapGrassIndex = kGrassLayer;
    car.terrainSplatMapSandIndex = kSandLayer;
}

void paintTread(Painter& paint) {
    // Across the 32 pixels the mark is solid from 6.4 to 25.6 and fades out to both edges, so it
    // has no hard border on the road.
    paint.fill(
        Brush::linear({0, 0}, {32, 0}, {{0, kClear}, {.2f, kWhite}, {.8f, kWhite}, {1, kClear}}));
    // From here on, painting takes colour away. The three grooves lose 60% of their cover and keep
    // 40%. They run the full 4 pixels of the height, so the pattern has no seam where it repeats
    // along a mark.
    paint.mixing(Mixing::Erase);
    for (const float x : {10.0f, 15.0f, 20.0f})
        paint.rect({x, 0}, {1.5f, 4}, kWhite.withAlpha(0.6f));
}

}  // namespace

// The materials are made on the first call and live until the program ends, so the reference stays
// valid and each caller gets the same four objects.
const GroundPhysics& groundPhysics() {
    static const GroundPhysics materials{surface("Asphalt", 0.6f), surface("Grass", 0.45f),
                                         surface("Sand", 0.4f), surface("Ice", 0.2f)};
    return materials;
}

// The wheels must be in the order front left, front right, rear left, rear right, because
// addRunningGear goes by their index. The box reaches from 0.25 to 1.35 in height, which leaves
// 0.25 m of clearance under the body.
VehicleSize tamrinSize() {
    return {{0, 0.8f, -0.04f},
            {1.6f, 1.1f, 4.08f},
            0.3f,
            {{{-0.68f, 0.3f, 1.21f},
              {0.68f, 0.3f, 1.21f},
              {-0.68f, 0.3f, -1.21f},
              {0.68f, 0.3f, -1.21f}}}};
}

VHCCarControllerV2& addRunningGear(Object& object, CarSetup setup, const VehicleSize& size,
                                   const std::array<Object*, 4>& wheelModels) {
    auto& car = object.add<VHCCarControllerV2>();
    addBody(object, size, car);
    // Indices 0 and 1 are the front axle, which decides the spring and the sideways friction. The
    // wheel models are expected in the same order.
    const auto wheel = [&](int i) {
        return &addWheel(object, size.wheels[i], size.wheelRadius, i < 2);
    };
    car.FrontLeftWheelCollider = wheel(0);
    car.FrontRightWheelCollider = wheel(1);
    car.RearLeftWheelCollider = wheel(2);
    car.RearRightWheelCollider = wheel(3);
    car.FrontLeftWheelTransform = wheelModels[0];
    car.FrontRightWheelTransform = wheelModels[1];
    car.RearLeftWheelTransform = wheelModels[2];
    car.RearRightWheelTransform = wheelModels[3];
    learnGround(car);
    // Indexed by the value of CarSetup, so the order here must be that of the enum: Road, Drift,
    // Drag, Rival. A new setup needs its function at the matching place.
    constexpr std::array kTunings{tuneForRoad, tuneForDrift, tuneForDrag, tuneForRival};
    kTunings[static_cast<int>(setup)](car);
    return car;
}

// The material is made on the first call and used again in later scenes, while the object and its
// mesh are new on each call. The mesh starts empty and gets its shape from the marks.
void addSkidMarks() {
    static const MaterialPtr rubber = makeMaterial({.mainTexture = paintTexture(32, 4, paintTread),
                                                    .blend = Blend::Alpha,
                                                    .lit = false,
                                                    .doubleSided = true,
                                                    .decalLayer = 4});
    Object& marks = Object::create("Skid marks");
    marks.add<MeshRenderer>(shareMesh({}), rubber).castsShadow = false;
    marks.add<VHCSkidmarks>().markWidth = 0.22f;
}

}  // namespace tamrin
