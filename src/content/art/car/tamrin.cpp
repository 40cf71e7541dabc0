/*
 * Puts a car together under a given parent and returns pointers to the pieces that scenes drive.
 * Both builders go through `addBody`, which makes the chassis, the lamps and bare wheel nodes; the
 * player's car then gets dirt overlays, detailed wheels and a beam, while a rival gets cheap
 * wheels and far meshes. The geometry is built once, for the first car, and shared by later ones.
 * The dirt, tyre and rim materials are shared too, so a change to one shows on every car that
 * wears it.
 */
#include "content/art/car/tamrin.h"

#include "content/art/car/exterior.h"
#include "content/art/car/interior.h"
#include "content/art/car/paints.h"
#include "content/art/car/wheel.h"
#include "content/art/coachwork/lamps.h"
#include "content/art/coachwork/materials.h"
#include "platform/core/service.h"
#include "platform/render/contact_shadow.h"

namespace tamrin {
namespace {

constexpr float kRivalDetailRange = 20;  // metres
constexpr float kSides[] = {-1, 1};

struct Meshes {
    Meshes() {
        Shell fine = tamrinShell(Finish::Fine);
        Shell plain = tamrinShell(Finish::Plain);
        for (const int wiper : {0, 1}) {
            // The named scope holds the seat's transform until the end of the loop body. Without a
            // name it would end before `addWiper` ran.
            const auto seated = fine.trim.at(wiperSeat(wiper).position, wiperSeat(wiper).angles);
            addWiper(fine.trim);
        }
        MeshBuilder parts;
        addFurniture(fine.lining);
        bounceLight(fine.lining);
        addDriver(parts);
        paint = fine.paint.share();
        trim = fine.trim.share();
        glass = fine.glass.share();
        inside = fine.lining.share();
        driver = parts.share();
        plainPaint = plain.paint.share();
        plainTrim = plain.trim.share();
        // `parts` is used a second time here, so the driver has to be shared before the wheel goes
        // in, or his mesh would hold one.
        addPlainWheel(parts, Vec3(0), tamrinShape().wheelRadius, 16);
        plainWheel = parts.share();
    }

    MeshPtr paint, trim, glass, inside, driver, plainPaint, plainTrim, plainWheel;
    MeshPtr emblem = shareMesh(emblemMesh());
    // Left first, so that `i % 2` picks the side: wheels 0 and 2 take side -1, wheels 1 and 3 side
    // 1.
    std::array<MeshPtr, 2> tyres{shareMesh(tyreMesh(-1)), shareMesh(tyreMesh(1))};
    std::array<MeshPtr, 2> rims{shareMesh(rimMesh(-1)), shareMesh(rimMesh(1))};
};

const Meshes& meshes() {
    static const Meshes all;
    return all;
}

MaterialPtr layerMaterial(const TexturePtr& texture, int decalLayer) {
    // Alpha 0 keeps a layer out of sight until its colour is changed.
    return makeMaterial({.color = kWhite.withAlpha(0),
                         .mainTexture = texture,
                         .blend = Blend::Alpha,
                         .decalLayer = decalLayer});
}

MeshRenderer& addPart(Object& parent, const char* name, const MeshPtr& mesh,
                      const MaterialPtr& material, bool castsShadow) {
    auto& renderer = parent.addChild(name).add<MeshRenderer>(mesh, material);
    renderer.castsShadow = castsShadow;
    return renderer;
}

void addLamps(TamrinModel& model) {
    const LampPlaces places = lampPlaces(tamrinShape());
    for (const int i : {0, 1}) {
        // The lamp places are those of the right side; a `side` of -1 carries them over to the
        // left.
        const float side = kSides[i];
        Light& head = addLamp(*model.chassis, places.head, side, kForward, kHeadlampLight, 0.9f);
        head.setEnabled(false);
        model.headLights.push_back(&head);
        model.headFlares[i] = &head.object();

        // The brake and reversing lamps hang from one object, so hiding it hides both, whereas a
        // headlamp's flare is the lamp's own object.
        model.tailFlares[i] = &model.chassis->addChild("Tail flare");
        model.brakeLights.push_back(
            &addLamp(*model.tailFlares[i], places.brake, side, -kForward, kBrakeLight, 0.6f));
        model.reverseLights.push_back(
            &addLamp(*model.tailFlares[i], places.reverse, side, -kForward, kWhite, 0.35f));
        // `back()` is the pair just added. After the loop it would reach only the right-hand pair
        // and leave the left one lit.
        model.brakeLights.back()->intensity = model.reverseLights.back()->intensity = 0;

        Object& indicators = model.chassis->addChild("Indicators");
        indicators.setActive(false);
        addLamp(indicators, places.frontIndicator, side, kForward, kIndicatorLight, 0.45f);
        addLamp(indicators, places.rearIndicator, side, -kForward, kIndicatorLight, 0.45f);
        addLamp(indicators, places.repeater, side, kRight * side, kIndicatorLight, 0.2f);
        model.indicators[i] = &indicators;
    }
}

/// One beam stands for both headlamps: lights are dear.
void addBeam(TamrinModel& model) {
    auto& beam = model.chassis->addChild("Beam", {0, 0.95f, 1.7f}, euler(7, 0, 0))
                     .add<Light>(Light::Kind::Spot);
    beam.color = kHeadlampLight;
    beam.intensity = 3.2f;
    beam.range = 55;
    beam.spotAngle = 68;
    beam.setEnabled(false);
    // The player's list thus holds left, right and beam, while a rival's stops at two.
    model.headLights.push_back(&beam);
}

/// Everything but the beam and the wheels' meshes. `dentable` starts with the paint and the trim.
TamrinModel addBody(Object& parent, const TexturePtr& skin, bool withDriver) {
    const BodyShape& shape = tamrinShape();
    TamrinModel model;
    Object& chassis = *(model.chassis = &parent.addChild("Chassis"));
    model.body = &addPart(chassis, "Body", meshes().paint, paintMaterial(skin), true);
    model.body->shadowMesh = meshes().plainPaint;
    Object& outside = *(model.outsideOnly = &chassis.addChild("Outside"));
    MeshRenderer& trim = addPart(outside, "Trim", meshes().trim, trimMaterial(), true);
    trim.shadowMesh = meshes().plainTrim;
    model.dentable = {model.body, &trim,
                      &addPart(outside, "Glass", meshes().glass, glassMaterial(), true)};
    // Seen from outside, the glass covers the cabin, whose shadow then falls within the glass's.
    // The driver's view hides the glass and lets the cabin cast its own.
    model.interior = &addPart(chassis, "Interior", meshes().inside, mattTrimMaterial(), false);
    if (withDriver) addPart(outside, "Driver", meshes().driver, mattTrimMaterial(), false);
    model.emblem = &addPart(chassis, "Emblem", meshes().emblem, trimMaterial(), false).object();
    model.emblem->setActive(false);
    model.exhaust = &chassis.addChild("Exhaust", kExhaustTip, yaw(180));
    model.engineBay = &chassis.addChild("Engine bay", {0, shape.beltY, 1.45f});
    for (int i = 0; i < 4; ++i) model.wheels[i] = &parent.addChild("Wheel", shape.wheelCentre(i));
    addLamps(model);
    // The car's footprint: 1.62 is twice the flanks' 0.81, and 4.1 is close to the 2.02 + 2.11
    // between the bumpers' ends.
    parent.add<ContactShadow>(Vec2{1.62f, 4.1f});
    return model;
}

}  // namespace

// Dust and mud lie on the same body and so take decal layers 1 and 2. The tyres' dirt can use 1
// again, being on another mesh.
TamrinMaterials::TamrinMaterials()
    : DISKI(makeMaterial({.color = rgb(0xc9ccd1), .gloss = 0.7f})),
      WHEEL(makeMaterial({.mainTexture = tyreTexture(TyreState::Clean)})),
      GRAZZ(layerMaterial(treadDirtTexture(), 1)),
      GRAZZ2(layerMaterial(carDustTexture(), 1)),
      GRAZZ3(layerMaterial(carMudTexture(), 2)),
      RAIN{layerMaterial(raindropTexture(0), 0), layerMaterial(raindropTexture(1), 0)},
      NORM_WHEEL(tyreTexture(TyreState::Clean)),
      DIRT_WHEEL(tyreTexture(TyreState::Muddy)),
      SNOW_WHEEL(tyreTexture(TyreState::Snowy)) {
    for (const MaterialPtr& drops : RAIN) drops->lit = false;
}

TamrinMaterials& tamrinMaterials() { return service<TamrinMaterials>(); }

TamrinModel addTamrin(Object& parent, bool withDriver) {
    const TamrinMaterials& materials = tamrinMaterials();
    TamrinModel model = addBody(parent, carPaint(0), withDriver);
    model.body->overlays = {materials.GRAZZ2, materials.GRAZZ3};
    for (int i = 0; i < 4; ++i) {
        MeshRenderer& tyre =
            addPart(*model.wheels[i], "Tyre", meshes().tyres[i % 2], materials.WHEEL, true);
        tyre.overlays = {materials.GRAZZ};
        // The plain wheel casts the shadow of tyre and rim together, which is why the rim casts
        // none.
        tyre.shadowMesh = meshes().plainWheel;
        addPart(*model.wheels[i], "Rim", meshes().rims[i % 2], materials.DISKI, false);
    }
    addBeam(model);
    return model;
}

TamrinModel addRivalTamrin(Object& parent, const TexturePtr& skin) {
    TamrinModel model = addBody(parent, skin, true);
    // The far meshes have to be set before the loop, which takes a part without one as something
    // to drop altogether beyond 20 m, such as the glass, the driver and the cabin.
    model.dentable[0]->farMesh = meshes().plainPaint;
    model.dentable[1]->farMesh = meshes().plainTrim;
    for (MeshRenderer* part : model.chassis->allBelow<MeshRenderer>()) {
        part->farFrom = kRivalDetailRange;
        if (!part->farMesh) part->drawDistance = kRivalDetailRange;
    }
    // The wheels hang from `parent` and not from the chassis, so the loop above sets no draw
    // distance on them.
    for (Object* wheel : model.wheels)
        wheel->add<MeshRenderer>(meshes().plainWheel, mattTrimMaterial());
    return model;
}

}  // namespace tamrin
