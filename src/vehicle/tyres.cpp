/*
 * Links the wheels to the ground under them: grip, dirt, skid marks and the sound of landing. In
 * each frame a wheel on the ground takes its stiffness from the car's ground material, and in each
 * physics step a slipping wheel adds a mark to the scene's shared ring. The late step turns that
 * ring into one mesh, if a mark was added. The landing sound works apart from this, through the
 * shared in_air state.
 */
#include "vehicle/tyres.h"

#include "data/blackboard.h"
#include "platform/core/log.h"

namespace tamrin {
namespace {

// A static friction of 0.6 gives a stiffness of about 1, the same as with no material.
constexpr float kStiffnessPerFriction = 1.666f;
constexpr float kDarkestMark = 0.5f;

/// The tread fills with dirt or snow in that many seconds of driving.
void soilTyres(float duration) {
    float& dirt = shared.GAME_MANAGER.grazz_alpha;
    if (dirt < 1 && playerSpeed() > 20) dirt += frameTime() / duration;
}

/// The scene's skid marks, looked up once for all wheels.
struct SceneSkidmarks {
    Ref<VHCSkidmarks> found = find<VHCSkidmarks>();
};

}  // namespace

void VHCSkidmarks::onCreate() {
    // The ring's size is fixed here. maxMarks must not change afterwards, as it also wraps the
    // indices.
    skidmarks.resize(maxMarks);
    // The vertices are world positions, so any offset or turn of the object would shift the marks.
    object().setPose(Vec3{0}, kNoRotation);
}

int VHCSkidmarks::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex) {
    if (intensity < 0) return kNoMark;
    // numMarks only grows, and the remainder picks the slot: with 1024 slots, mark 1030 overwrites
    // slot 6.
    markSection& mark = skidmarks[numMarks % maxMarks];
    mark = {.pos = pos + normal * groundOffset,
            .normal = normal,
            .intensity = std::min(intensity, kDarkestMark),
            .lastIndex = lastIndex};
    if (lastIndex != kNoMark) {
        markSection& before = skidmarks[lastIndex % maxMarks];
        const Vec3 side = unitOrZero(glm::cross(mark.pos - before.pos, normal)) * (markWidth / 2);
        mark.posl = mark.pos + side;
        mark.posr = mark.pos - side;
        // A strip's first mark has no direction of its own, so it borrows the edges of the second.
        if (before.lastIndex == kNoMark) {
            before.posl = mark.posl;
            before.posr = mark.posr;
        }
    }
    updated = true;
    // The index is returned unwrapped, so that the mesh builder can tell an overwritten mark from
    // a live one.
    return numMarks++;
}

void VHCSkidmarks::onLateFrame() {
    // This comes before the flag is cleared, so marks added meanwhile are drawn once the car is
    // out of there.
    if (shared.DIRT_ZONE.GRAZZ || shared.VHCCarControllerV2.IN_WATER == 1) return;
    if (!std::exchange(updated, false)) return;
    Mesh& mesh = object().get<MeshRenderer>()->editMesh();
    mesh.vertices.clear();
    mesh.indices.clear();
    const auto addEdge = [&](const markSection& mark, float v) {
        const Rgba8 shade = toRgba8(kBlack.withAlpha(mark.intensity));
        mesh.vertices.push_back({mark.posl, mark.normal, {0, v}, shade});
        mesh.vertices.push_back({mark.posr, mark.normal, {1, v}, shade});
    };
    for (const markSection& mark : skidmarks) {
        // Skips the starts of strips, unused slots and sections whose predecessor is gone. After
        // 1030 marks slot 5 holds mark 1029, and a section still pointing back to mark 5 would be
        // stretched over to that one.
        if (mark.lastIndex == kNoMark || mark.lastIndex <= numMarks - maxMarks) continue;
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        addEdge(skidmarks[mark.lastIndex % maxMarks], 0);
        addEdge(mark, 1);
        // Two triangles wound the same way, sharing the edge between corners 1 and 2.
        for (const std::uint32_t corner : {0, 2, 1, 2, 3, 1})
            mesh.indices.push_back(first + corner);
    }
}

void VHCWheelCollider::onFirstFrame() {
    carController = object().getAbove<VHCCarControllerV2>();
    wheelCollider = object().get<WheelCollider>();
    skidmarks = sceneLocal<SceneSkidmarks>().found;
    if (!skidmarks) logDebug("No skid-mark object was found. Skid marks will not be drawn.");
}

void VHCWheelCollider::onFrame() {
    if (!wheelCollider->groundHit().grounded) return;
    using Ground = CarGround::GroundMaterial;
    const VHCCarControllerV2& car = *carController;
    // Asphalt also serves for grass or sand whose own material is not set.
    const PhysicMaterial* ground = car.asphaltPhysicsMaterial.get();
    if (car._groundMaterial == Ground::Grass && car.grassPhysicsMaterial) {
        ground = car.grassPhysicsMaterial.get();
        if (shared.LOCATION_MANAGER.CURRENT_MAP == kWinterMap) soilTyres(45);
    } else if (car._groundMaterial == Ground::Sand && car.sandPhysicsMaterial) {
        ground = car.sandPhysicsMaterial.get();
        soilTyres(15);
    }
    wheelCollider->forwardFriction.stiffness = wheelCollider->sidewaysFriction.stiffness =
        ground ? ground->staticFriction * kStiffnessPerFriction : 1;
}

void VHCWheelCollider::onPhysics() {
    if (!skidmarks) return;
    const WheelHit& hit = wheelCollider->groundHit();
    const float sideways = std::abs(hit.sidewaysSlip), forward = std::abs(hit.forwardSlip);
    const Vec3 velocity = carController->rigid->velocity();
    // Both slip and motion are needed: wheels spinning under a standing car leave nothing. A
    // sideways slip of 0.4 with a forward one of 0.5 marks at 0.2 + 0.2 = 0.4. Without slip the
    // index falls back to kNoMark, so the next skid starts a new strip.
    const bool marks = (forward > 0.5f || sideways > startSlipValue) && glm::length(velocity) > 1;
    // The contact is a step old, and the mark is drawn a step later still.
    lastSkidmark =
        marks ? skidmarks->AddSkidMark(hit.point + velocity * (2 * frameTime()), hit.normal,
                                       sideways / 2 + forward / 2.5f, lastSkidmark)
              : VHCSkidmarks::kNoMark;
}

void LAND_SND::onFirstFrame() { object().get<AudioSource>()->setVolume(0); }

void LAND_SND::onFrame() {
    int& state = shared.VHCCarControllerV2.in_air;
    // A landing sets DELAY to 1, so about 0.9 seconds later the state is reset and the next one
    // may sound. The volume is raised only here, which leaves a landing before the first reset
    // silent.
    if (DELAY > 0 && (DELAY -= frameTime()) < 0.1f) {
        state = kOnGround;
        DELAY = 0;
        object().get<AudioSource>()->setVolume(1);
    }
    if (state == kJustLanded && DELAY == 0) {
        AudioSource& source = *object().get<AudioSource>();
        if (!SND.empty()) source.clip = chance().pick(SND);
        source.play();
        DELAY = 1;
    }
}

}  // namespace tamrin
