// The view from the driver's seat, put together.

#include "content/art/car/charms.h"
#include "content/art/car/exterior.h"
#include "content/art/car/interior.h"
#include "content/art/car/tamrin.h"
#include "content/art/coachwork/materials.h"
#include "content/art/coachwork/trim_sheet.h"
#include "platform/render/animation.h"

namespace tamrin {
namespace {

/// Swaps the outside of the car for the bonnet alone while the cabin is shown. Without the glass,
/// the sun comes into the cabin, which then casts its own shadow.
class CabinSwap : public Component {
public:
    WIRE(Object, outside);
    WIRE(MeshRenderer, body);
    WIRE(MeshRenderer, bonnet);
    WIRE(MeshRenderer, interior);

    void onEnable() override {
        hide(outside);
        letCabinCast(true);
    }
    void onDisable() override {
        show(outside);
        letCabinCast(false);
    }
    void onLateFrame() override {
        // Copied on each late frame, because the bonnet has a renderer of its own and would
        // otherwise keep the old look when the body's material or overlays change.
        bonnet->material = body->material;
        bonnet->overlays = body->overlays;
    }

private:
    /// A scene that ends may have taken the cabin away first.
    void letCabinCast(bool casts) {
        if (interior) interior->castsShadow = casts;
    }
};

/// Keeps a forearm pointing at its elbow while the hand goes round with the wheel.
class Forearm : public Component {
public:
    // The elbow is in the cabin's space. The cabin is held by reference, so it must outlive this
    // component.
    Forearm(Object& cabin, Vec3 elbow) : cabin_(cabin), elbow_(elbow) {}
    // Worked out afresh each time, since both the car and the wheel that carries the wrist may
    // have moved.
    void onLateFrame() override { object().lookAt(cabin_.toWorld(elbow_)); }

private:
    Object& cabin_;
    Vec3 elbow_;
};

Object& addPart(Object& parent, const char* name, Mesh mesh,
                const MaterialPtr& material = mattTrimMaterial(), Vec3 position = Vec3(0),
                Vec3 angles = Vec3(0)) {
    Object& part = parent.addChild(name, position, euler(angles));
    // Parts start without a shadow; CabinSwap turns shadows on for the interior's renderer alone.
    part.add<MeshRenderer>(shareMesh(std::move(mesh)), material).castsShadow = false;
    return part;
}

// Picks the bonnet out of the body by position. The vertices are copied whole, unused ones too, so
// that the kept indices stay valid without renumbering.
Mesh bonnetMesh(const Mesh& body) {
    Mesh bonnet{.vertices = body.vertices};
    for (auto corner = body.indices.begin(); corner != body.indices.end(); corner += 3) {
        // All three corners must pass, so a triangle that straddles a limit is dropped. The upper
        // limit of 0.97 leaves out those that climb towards the roof at 1.41.
        const bool ahead = std::all_of(corner, corner + 3, [&](std::uint32_t i) {
            const Vec3 point = body.vertices[i].position;
            return point.z > 0.45f && point.y > tamrinShape().creaseY() && point.y < 0.97f;
        });
        if (ahead) bonnet.indices.insert(bonnet.indices.end(), corner, corner + 3);
    }
    return bonnet;
}

/// Swings the child named "Swing" to and fro between two poses.
void addSwing(Object& holder, Vec3 from, Vec3 to, float period) {
    constexpr int kKeys = 12;
    AnimationClip::Track track{.part = "Swing"};
    // Thirteen keys follow a cosine, which slows the swing at both ends. Key 0 is "from", key 3 is
    // halfway, key 6 is "to" and key 12 is "from" again, so the clip can repeat without a jump.
    for (int key = 0; key <= kKeys; ++key) {
        const float share = static_cast<float>(key) / kKeys;
        track.keys.push_back(
            {share * period, glm::mix(from, to, 0.5f - 0.5f * std::cos(2 * kPi * share))});
    }
    holder.add<Animator>().play(std::make_shared<AnimationClip>(
        AnimationClip{.name = "swing", .length = period, .tracks = {track}}));
}

void addSteering(TamrinCabin& cabin) {
    Object& column =
        cabin.root->addChild("Steering column", kSteeringHub, euler(kSteeringTilt, 0, 0));
    cabin.steeringWheel = &addPart(column, "Steering wheel", steeringWheelMesh());
    // The hands hang under the wheel and turn with it, but have an object of their own so that
    // they can be hidden without it.
    cabin.hands = &cabin.steeringWheel->addChild("Hands");
    for (const float side : {-1.0f, 1.0f}) {
        addPart(*cabin.hands, "Hand", handMesh(side));
        // The sleeve starts at the wrist and goes round with the wheel, while its elbow stays
        // fixed in the cabin, 0.25 to either side of the driver's centre line.
        addPart(*cabin.hands, "Forearm", sleeveMesh(), mattTrimMaterial(), wristPosition(side))
            .add<Forearm>(*cabin.root, Vec3(kDriverX + side * 0.25f, 0.76f, -0.08f));
    }
}

void addInstruments(TamrinCabin& cabin) {
    // Backlit, so that they can be read at night.
    addPart(*cabin.root, "Instruments", instrumentMesh(),
            makeMaterial({.mainTexture = instrumentTexture(), .lit = false}));
    const MaterialPtr needles = makeMaterial({.mainTexture = trimTexture(), .lit = false});
    const auto addNeedle = [&](Vec3 centre) {
        // The needle is modelled facing +z and the dials face the driver at -z, hence the half
        // turn, which also reverses the sense of the tilt. The small step back keeps the needle
        // clear of the dial's face. The pivot holds this pose, so the needle's own rotation starts
        // from zero.
        Object& pivot =
            cabin.root->addChild("Dial", centre - kForward * 0.004f, euler(-kDialTilt, 180, 0));
        return &addPart(pivot, "Needle", needleMesh(), needles);
    };
    cabin.speedNeedle = addNeedle(kDialCentres[0]);
    cabin.revNeedle = addNeedle(kDialCentres[1]);
}

void addCharms(TamrinCabin& cabin) {
    cabin.charmHolder =
        &cabin.root->addChild("Charm holder", kMirrorCentre + Vec3(0, -0.02f, 0.02f), yaw(25));
    // The animation track finds its part by this name. Every charm hangs below it, so one animator
    // sways whichever is shown.
    Object& swing = cabin.charmHolder->addChild("Swing");
    addSwing(*cabin.charmHolder, {-5, -14, -9}, {5, 14, 9}, 2.6f);
    for (const Charm& charm : charms()) {
        // The list keeps the order of charms(), so an index means the same charm in both. All
        // start hidden.
        cabin.charms.push_back(&addPart(swing, "Charm", charm.mesh()));
        cabin.charms.back()->setActive(false);
    }
}

void addWeatherParts(TamrinCabin& cabin) {
    cabin.dryCabin = &cabin.root->addChild("Dry cabin");
    cabin.rainCabin = &cabin.root->addChild("Rain cabin");
    cabin.rainCabin->setActive(false);
    MeshBuilder blade;
    addWiper(blade);
    for (const int i : {0, 1}) {
        const auto [position, angles] = wiperSeat(i);
        addPart(*cabin.dryCabin, "Parked wiper", blade.mesh(), mattTrimMaterial(), position,
                angles);
        // The moving wipers sit under the root, not under the rain cabin, so they are switched
        // separately from the drops. The holder keeps the pose on the glass while its child sweeps
        // from 0 to 100 degrees.
        cabin.wipers[i] = &cabin.root->addChild("Wiper", position, euler(angles));
        cabin.wipers[i]->setActive(false);
        addPart(*cabin.wipers[i], "Swing", blade.mesh());
        addSwing(*cabin.wipers[i], Vec3(0), {0, 0, 100}, 1.5f);
        // The two sheets of drops lie 0.004 and 0.008 inside the glass, so they do not fight for
        // the same depth.
        cabin.drops[i] = &addPart(*cabin.rainCabin, "Drops",
                                  innerWindscreenMesh(i == 0 ? 3 : 2, 0.004f * (i + 1)),
                                  tamrinMaterials().RAIN[i]);
    }
}

}  // namespace

TamrinCabin addTamrinCabin(const TamrinModel& model) {
    TamrinCabin cabin;
    cabin.root = &model.chassis->addChild("Cabin");
    // Inactive before the swap is added, so that its wires are set by the time the cabin is first
    // shown.
    cabin.root->setActive(false);
    // Both viewpoints belong to the chassis, so hiding the cabin leaves them in place.
    cabin.driverEye = &model.chassis->addChild("Driver's eye", kDriverEye, euler(9, 3, 0));
    cabin.bonnetView = &model.chassis->addChild("Bonnet view", {0, 1.27f, 0.7f}, euler(4, 0, 0));
    addPart(*cabin.root, "Details", cabinDetailMesh());
    auto& swap = cabin.root->add<CabinSwap>();
    swap.outside = model.outsideOnly;
    swap.body = model.body;
    swap.interior = model.interior;
    swap.bonnet =
        addPart(*cabin.root, "Bonnet", bonnetMesh(*model.body->mesh), model.body->material)
            .get<MeshRenderer>();
    addSteering(cabin);
    addInstruments(cabin);
    addCharms(cabin);
    addWeatherParts(cabin);
    return cabin;
}

}  // namespace tamrin
