// Crashes: what they cost, the dents that they leave, and the repair.

#include "data/blackboard.h"
#include "data/tags.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles.h"
#include "services/vibration.h"
#include "vehicle/car_controller.h"

namespace tamrin {
namespace {

constexpr float kCrashEventSpeed = 15;                       // km/h
// At 100 km/h a crash costs 0.02 of the car's condition, and with CARCAS at 2 it costs 0.01.
constexpr float kConditionPerKmh = 1.0f / 5000;              // lost by a body without upgrades
constexpr float kTopSpeedLoss = 1.5f, kLowestTopSpeed = 75;  // km/h
constexpr float kMended = 0.002f;  // m from its place at which a vertex counts as back

void shakeTree(const Object& tree, Quat rotation) {
    const bool winter = shared.LOCATION_MANAGER.CURRENT_MAP == kWinterMap;
    const auto& shower = winter ? shared.GAME_MANAGER.SNOW_FX_ : shared.GAME_MANAGER.SUMMER_FX_;
    if (shower) instantiate(shower, tree.position() + kUp * (winter ? 6.5f : 6), rotation);
}

/// A direction that differs wildly between neighbouring vertices, but not between coinciding ones.
Vec3 crumple(Vec3 v) {
    // Meshes repeat a vertex along seams and hard edges. Since the direction depends on position
    // alone, the copies move together and a dent does not tear the body open there.
    return unitOrZero({std::sin(1000 * v.y), std::sin(1000 * v.z), std::sin(100 * v.x)});
}

}  // namespace

void VHCCarControllerV2::prepareDamage() {
    if (deformableMeshFilters.empty())
        for (MeshRenderer* renderer : object().allBelow<MeshRenderer>())
            if (std::ranges::none_of(wheels_, [&](const Wheel& wheel) {
                    // The wheels are left out, so dents never bend them.
                    return renderer->object().isUnder(*wheel.model);
                }))
                deformableMeshFilters.emplace_back(renderer);
    rememberUndamaged();
    if (!contactSparkle) return;
    Object& allContactParticles = object().addChild("All Contact Particles");
    for (int i = 0; i < maximumContactSparkle; ++i) {
        Object& copy = allContactParticles.addChild("sparks");
        build([&] { contactSparkle(copy); });
        contactSparkeList.emplace_back(copy.get<ParticleSystem>());
        // The sparks are built in advance and wait silently until onCollision() places and plays
        // them.
        contactSparkeList.back()->emitting = false;
        contactSparkeList.back()->stop();
    }
}

void VHCCarControllerV2::rememberUndamaged() {
    // Only the first call records anything. Recording again after a crash would make the dented
    // shape the one that repairs return to.
    if (!originalMeshData.empty()) return;
    for (const Ref<MeshRenderer>& renderer : deformableMeshFilters)
        if (renderer) originalMeshData.push_back({renderer, renderer->mesh->vertices});
}

// Two thresholds apply: the car's own speed decides on the crash flag and the tree's shower, while
// the relative velocity of the two bodies decides on cost, sparks and dents. A slow car that is
// rammed can thus be damaged without the first part.
void VHCCarControllerV2::onCollision(const Collision& collision) {
    if (isPlayerCar() && speed > kCrashEventSpeed) {
        const bool freeRide = sceneIndex() == kFreeRideScene;
        if ((freeRide && shared.LOCATION_MANAGER.CURRENT_MAP == kWinterMap) ||
            sceneIndex() == kDriftScene || sceneIndex() == kDragScene)
            shared.DRIFT_SCORES.CRASH = 1;
        if (freeRide && collision.other.object().layer == kTreeLayer)
            shakeTree(collision.other.object(), object().rotation());
    }
    if (collision.contacts.empty() ||
        glm::length(collision.relativeVelocity) < minimumCollisionForce)
        return;
    // This comes before the test of useDamage, so a crash costs condition even where dents are
    // turned off.
    if (isPlayerCar() && !crashClips.empty()) sufferCrash();
    if (!useDamage) return;

    // Read at the end of the frame by VHCCamManager::breakLamps(), which decides whether the
    // headlights go.
    shared.VHCCamManager.DEFORM = 1;
    for (const Ref<ParticleSystem>& sparks : contactSparkeList) {
        if (sparks->playing()) break;
        sparks->object().setPosition(collision.contacts[0].point);
        sparks->emitting = true;
        sparks->play();
    }
    dent(collision);
}

void VHCCarControllerV2::sufferCrash() {
    vibrate(90, playerSpeed() >= 60 ? 1 : 0);
    playOnce("Crash Sound AudioSource", chance().pick(crashClips), maxCrashSoundVolume - 0.1f, 20);
    const int map = shared.LOCATION_MANAGER.CURRENT_MAP;
    if (map != kSummerMap && map != kWinterMap) return;
    // At least 1, so that a car without upgrades does not divide by zero below.
    CARCAS = static_cast<float>(std::max(shared.DRIVER_XP.CARCAS_UPGRADE, 1));
    shared.GAME_MANAGER.CAR_LEVEL_ -= speed * kConditionPerKmh / CARCAS;
    // The limit is tested before the loss is taken, so a top speed of 75.5 may still drop to 74,
    // and after that it stays.
    if (sceneIndex() == kFreeRideScene && maxspeed > kLowestTopSpeed)
        maxspeed -= kTopSpeedLoss / CARCAS;
}

void VHCCarControllerV2::dent(const Collision& collision) {
    const Vec3 normal = collision.contacts[0].normal;
    // A normal along the car's up axis, as in a landing on its wheels, leaves nothing of the blow,
    // while a wall's level normal leaves all of it.
    const Vec3 blow = collision.relativeVelocity * (1 - std::abs(glm::dot(object().up(), normal)));
    // 1 for a head-on hit and near 0 for a scrape. A blow of 10 that comes in at 60 degrees to the
    // normal counts as 5 in the test below.
    const float cosine = std::abs(glm::dot(normal, unitOrZero(blow)));
    if (cosine * glm::length(blow) < minimumCollisionForce) return;

    // Both flags must drop, since repairGradually() does nothing while sleep is set and REPAIR()
    // leaves the vertices alone while repaired is set.
    sleep = repaired = false;
    rememberUndamaged();
    const float radius = damageRadius * damageUnit, deepest = maximumDamage * damageUnit;
    const float roughness = randomizeVertices / 500 * damageUnit;
    for (const auto& [renderer, undamaged] : originalMeshData) {
        if (!renderer) continue;
        const Object& part = renderer->object();
        // Vertices are stored in the part's own axes, so the blow, and each contact point below,
        // is turned into them first.
        const Vec3 push =
            part.directionToLocal(blow) * (cosine * damageMultiplier / 50 * damageUnit);
        Mesh& mesh = renderer->editMesh();
        for (const ContactPoint& contact : collision.contacts) {
            const Vec3 point = part.toLocal(contact.point);
            for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
                Vec3& vertex = mesh.vertices[i].position;
                const float distance = glm::distance(point, vertex);
                if (distance >= radius) continue;
                // The push fades evenly with distance: a vertex a quarter of the radius away takes
                // 0.75 of it. The roughness does not fade inside the radius.
                vertex += push * (1 - distance / radius) + crumple(vertex) * roughness;
                const Vec3 strayed = vertex - undamaged[i].position;
                // Measured from the undamaged place and not from the last dent, so repeated
                // crashes cannot push a vertex further than this. A maximumDamage of 0 lifts the
                // limit.
                if (deepest > 0 && glm::length(strayed) > deepest)
                    vertex = undamaged[i].position + glm::normalize(strayed) * deepest;
            }
        }
        mesh.recomputeNormals();
    }
}

void VHCCarControllerV2::REPAIR() {
    SET_UPGRADE();
    if (!repaired)
        for (const auto& [renderer, undamaged] : originalMeshData)
            if (renderer) renderer->editMesh().vertices = undamaged;
    repaired = true;
    // Drops a gradual repair that was under way, as nothing is left for it to do.
    repairNow = false;
}

void VHCCarControllerV2::repairGradually() {
    if (sleep || !repairNow) return;
    // Taken as finished until some vertex proves to be still out of place.
    sleep = true;
    for (const auto& [renderer, undamaged] : originalMeshData) {
        if (!renderer) continue;
        Mesh& mesh = renderer->editMesh();
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            Vec3& vertex = mesh.vertices[i].position;
            // Each frame closes a share of the gap that is left, 4% at 50 frames a second, so the
            // vertex never quite arrives and kMended has to end it. A dent of 0.1 m takes about
            // two seconds.
            vertex += (undamaged[i].position - vertex) * (2 * frameTime());
            if (glm::distance(vertex, undamaged[i].position) >= kMended) sleep = false;
        }
        mesh.recomputeNormals();
    }
    if (sleep) repairNow = false;
}

}  // namespace tamrin
