/*
 * Turns vehicle designs into scene objects. The meshes and paint of a kind are made on first use
 * and cached, and the instances share them. addChassis builds what driving and parked vehicles
 * have in common: body, trim, contact shadow and hidden groups of lamps. A driving vehicle adds
 * four wheel objects, while a parked one gets trim with the wheels already in it.
 */
#include "content/art/vehicles/vehicles.h"

#include <map>

#include "content/art/coachwork/lamps.h"
#include "content/art/coachwork/materials.h"
#include "content/art/vehicles/designs.h"
#include "platform/render/contact_shadow.h"
#include "platform/scene/scene.h"

namespace tamrin {
namespace {

constexpr float kWheelRange = 120;  // metres; beyond it the dark arches do for wheels
constexpr int kWheelSegments = 12;

struct Parts {
    // The order matters. Extras go in before any mesh is taken. The bare trim is copied from the
    // builder, which keeps its contents, so the four wheels can join it for the parked version.
    // Sharing that leaves the builder free for a single wheel about the origin, ready to roll on
    // its own axle.
    explicit Parts(const VehicleDesign& design) {
        const BodyShape& shape = design.shape;
        Shell shell = buildShell(shape, Finish::Plain);
        if (design.extras) design.extras(shell, shape);
        body = shell.paint.share();
        trim = shareMesh(shell.trim.mesh());
        for (int i = 0; i < 4; ++i)
            addPlainWheel(shell.trim, shape.wheelCentre(i), shape.wheelRadius, kWheelSegments);
        trimWithWheels = shell.trim.share();
        addPlainWheel(shell.trim, Vec3(0), shape.wheelRadius, kWheelSegments);
        wheel = shell.trim.share();
        const auto white = [](Skin& skin) { skin.base(kWhite); };
        // A livery gets the finer texture. Without one the skin is plain white, so that the
        // material's colour shows as the paint.
        paint = paintMaterial(design.livery ? skinTexture(shape, 512, design.livery)
                                            : skinTexture(shape, 256, white));
    }

    MeshPtr body, trim, trimWithWheels, wheel;
    MaterialPtr paint;
};

const Parts& partsOf(Vehicle vehicle) {
    static std::map<Vehicle, Parts> cache;
    // try_emplace builds the parts only if the kind is not cached yet. Map entries do not move
    // when others are added, so the reference stays valid.
    return cache.try_emplace(vehicle, designOf(vehicle)).first->second;
}

LampPlaces lampsOf(const BodyShape& shape) {
    LampPlaces places = lampPlaces(shape);
    if (!shape.cabOnly) return places;
    // The lamps come from the cab's shape, so the lorry's rear ones are carried back to the lamp
    // panels of the load. One shift for both keeps their places relative to the tail lamp.
    const Vec3 shift = Vec3(0.8f, 0.7f, kLorryTail) - places.tail.centre;
    places.brake.centre += shift;
    places.rearIndicator.centre += shift;
    return places;
}

Object* addHidden(Object& chassis, const char* name, Template fill) {
    Object& holder = chassis.addChild(name);
    holder.setActive(false);
    buildWhenShown(holder, std::move(fill));
    return &holder;
}

void addPair(Object& parent, const LampPlaces::Lens& lens, Vec3 facing, Color color, float haloSize,
             float intensity = 1) {
    for (const float side : {-1.0f, 1.0f})
        addLamp(parent, lens, side, facing, color, haloSize).intensity = intensity;
}

void addBeacons(Object& holder, const VehicleDesign& design) {
    const Vec3 bar = lightBarCentre(design.shape);
    for (const float side : {-1.0f, 1.0f}) {
        // The flasher takes the children in turn, so each half is a child of its own, with one
        // lamp facing forwards and one back.
        Object& half = holder.addChild("Beacon");
        for (const float end : {-1.0f, 1.0f}) {
            addLamp(half, {bar + Vec3(0.32f, 0.01f, end * 0.1f), {0.38f, 0.1f}}, side,
                    kForward * end, side < 0 ? design.leftBeacon : design.rightBeacon, 1.6f);
        }
    }
    holder.add<Flasher>(kBeaconPeriod);
}

VehicleModel addChassis(Object& parent, Vehicle vehicle, Color paint, const MeshPtr& trim) {
    const VehicleDesign& design = designOf(vehicle);
    const LampPlaces lamps = lampsOf(design.shape);
    VehicleModel model;
    Object& chassis = *(model.chassis = &parent.addChild("Chassis"));
    model.body =
        &chassis.addChild("Body").add<MeshRenderer>(partsOf(vehicle).body, partsOf(vehicle).paint);
    // The paint material is shared by the kind, so a tint goes to the renderer's own material.
    // Liveries skip this and ignore the colour.
    if (!design.livery) model.body->ownMaterial().color = paint;
    parent.add<ContactShadow>(planOf(vehicleSize(vehicle).size));
    chassis.addChild("Trim").add<MeshRenderer>(trim, trimMaterial());
    // The lamps are captured by value because this runs when the group is first shown, after
    // addChassis has returned.
    model.brakeLights = addHidden(chassis, "Brake lights", [lamps](Object& holder) {
        addPair(holder, lamps.brake, -kForward, kBrakeLight, 0.6f);
    });
    model.hazardLights = addHidden(chassis, "Hazard lights", [lamps](Object& holder) {
        Object& lit = holder.addChild("Lit");
        addPair(lit, lamps.frontIndicator, kForward, kIndicatorLight, 0.5f);
        addPair(lit, lamps.rearIndicator, -kForward, kIndicatorLight, 0.5f);
        // An empty partner for "Lit": the flasher's turns then become 0.45 seconds on and 0.45
        // off.
        holder.addChild("Dark");
        holder.add<Flasher>(0.45f);
    });
    model.runningLights = addHidden(chassis, "Running lights", [lamps](Object& holder) {
        addPair(holder, lamps.head, kForward, kHeadlampLight, 1.1f);
        // The brake lenses double as tail lamps at 0.45 of the intensity, so braking still stands
        // out at night.
        addPair(holder, lamps.brake, -kForward, kBrakeLight, 0.6f, 0.45f);
    });
    // The left colour decides for both sides. The design is captured by reference, which holds
    // because designOf returns an entry of a static table.
    if (design.leftBeacon.a > 0)
        model.beacons = addHidden(chassis, "Beacons",
                                  [&design](Object& holder) { addBeacons(holder, design); });
    return model;
}

}  // namespace

std::span<const Color> vehicleColors() {
    // Static, so the returned span does not outlive its colours.
    static constexpr Color kColors[] = {rgb(0xeeeeea), rgb(0xb7bcc2), rgb(0x3a3d44), rgb(0xb92a26),
                                        rgb(0x7d1f30), rgb(0x2b57a8), rgb(0x7db8dc), rgb(0x2d7050),
                                        rgb(0x93b356), rgb(0xe5b734), rgb(0xdd7a2c), rgb(0xd9c7a0),
                                        rgb(0x7a5236), rgb(0x2a9a9a)};
    return kColors;
}

VehicleSize vehicleSize(Vehicle vehicle) {
    constexpr float kBumper = 0.09f;
    const BodyShape& shape = designOf(vehicle).shape;
    // The saloon runs from z = -2.29 to 2.15, so its box is 4.44 long and centred at -0.07. The
    // lorry takes the end and height of its load instead, without a rear bumper: -3.1 to 2.84, or
    // 5.94 long.
    const Vec3 low(-shape.halfWidth, shape.sillY,
                   shape.cabOnly ? kLorryTail : shape.tail - kBumper);
    const Vec3 high(shape.halfWidth, shape.cabOnly ? kLorryHeight : shape.roofY,
                    shape.nose + kBumper);
    return {
        (low + high) / 2.0f,
        high - low,
        shape.wheelRadius,
        {shape.wheelCentre(0), shape.wheelCentre(1), shape.wheelCentre(2), shape.wheelCentre(3)}};
}

VehicleModel addVehicle(Object& parent, Vehicle vehicle, Color paint) {
    VehicleModel model = addChassis(parent, vehicle, paint, partsOf(vehicle).trim);
    for (int i = 0; i < 4; ++i) {
        // Wheels hang on the parent and not on the chassis, so moving the chassis leaves them in
        // place.
        model.wheels[i] = &parent.addChild("Wheel", designOf(vehicle).shape.wheelCentre(i));
        model.wheels[i]
            ->add<MeshRenderer>(partsOf(vehicle).wheel, mattTrimMaterial())
            .drawDistance = kWheelRange;
    }
    return model;
}

ParkedVehicle parkedVehicle(Vehicle vehicle) {
    const Parts& parts = partsOf(vehicle);
    // The last value is true for designs without a livery, whose white skin needs a tint.
    return {parts.body, parts.paint, parts.trimWithWheels, trimMaterial(),
            !designOf(vehicle).livery};
}

VehicleModel addParkedVehicle(Object& parent, Vehicle vehicle, Color paint) {
    return addChassis(parent, vehicle, paint, partsOf(vehicle).trimWithWheels);
}

}  // namespace tamrin
