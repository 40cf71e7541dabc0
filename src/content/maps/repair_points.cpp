/*
 * Builds a repair stop at each of the plan's points: a trigger sphere and a glowing ring on one
 * object, with a turning spanner as its child. The repair component sits beside the trigger and is
 * handed the spanner and the sound.
 */
#include "content/maps/repair_points.h"

#include "content/art/kit/mesh_builder.h"
#include "content/sound/sounds.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "vehicle/repair_point.h"

namespace tamrin {
namespace {

constexpr float kRadius = 2.4f;  // metres

class Turning : public Component {
public:
    void onFrame() override {
        // The angle comes from the clock, so the spanners turn in step, once in four seconds; at 5
        // s, 450 wraps to 90.
        object().setLocalRotation(yaw(float(std::fmod(gameTime() * 90, 360))));
    }
};

/// A low wall of light that fades upwards.
MeshPtr ringMesh() {
    MeshBuilder mesh;
    mesh.cylinder({0, 0, 0}, {0, 1.1f, 0}, kRadius, 24, Ends::Open);
    // Only the wall's two rims have vertices, at 0 and 1.1, so blending between them makes the
    // fade.
    mesh.edit([](Vertex& vertex) { vertex.color.a = vertex.position.y > 0.5f ? 0 : 210; });
    return mesh.share();
}

}  // namespace

void addRepairPoints(Object& parent, const MapPlan& plan) {
    static const MeshPtr ring = ringMesh();
    static const MaterialPtr glow = makeMaterial(
        {.color = rgb(0x35e06a), .blend = Blend::Alpha, .lit = false, .doubleSided = true});
    for (const Vec3& position : plan.repairPoints) {
        Object& point = parent.addChild("repair point", position);
        point.add<SphereCollider>(kRadius, kUp).setTrigger(true);
        point.add<MeshRenderer>(ring, glow).castsShadow = false;
        Object& spanner = point.addChild("spanner", kUp * 1.5f);
        addRenderers(spanner, sceneryModel(Scenery::RepairPickup));
        spanner.add<Turning>();
        auto& repair = point.add<REPAIR_CAR>();
        repair.MESH = spanner;
        repair.REPAIR_SND = clip(Sound::repair);
    }
}

}  // namespace tamrin
