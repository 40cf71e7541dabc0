// The wheels on the ground: their models, what they roll on, the skid sound and the smoke.

#include "data/blackboard.h"
#include "platform/physics/physics.h"
#include "platform/render/particles.h"
#include "vehicle/car_controller.h"
#include "vehicle/terrain_surface.h"

namespace tamrin {
namespace {

constexpr float kSidewaysSkid = 0.25f, kForwardSkid = 0.35f;  // slips
constexpr float kSkidFade = 1.5f;                             // volume a second, for each wheel
constexpr float kDustSpeed = 20;                      // km/h that raises dust without a skid
constexpr float kMostCamber = 2, kCamberLoad = 7500;  // degrees; N
constexpr float kDegreesPerRpmSecond = 6;

bool inWinter() { return shared.LOCATION_MANAGER.CURRENT_MAP == kWinterMap; }

// A forwardLimit of 0 makes the slightest forward slip count, which is how soundSkid hears a wheel
// rolling on soft ground.
bool skids(const WheelHit& hit, float forwardLimit) {
    return std::abs(hit.sidewaysSlip) > kSidewaysSkid || std::abs(hit.forwardSlip) > forwardLimit;
}

}  // namespace

// Sets each visible wheel from its own ray down the suspension, then tilts the mount by the load
// the wheel carries.
void VHCCarControllerV2::placeWheelModels() {
    for (Wheel& wheel : wheels_) {
        const WheelCollider& collider = *wheel.collider;
        Object& mount = collider.object();
        const Vec3 up = object().up();
        // The ray starts at the mount and must cover the full suspension travel plus the tyre
        // below the wheel's centre.
        const float reach = collider.suspensionDistance + collider.radius;
        const auto hit =
            physics::raycast({mount.position(), -up}, reach, physics::kAllLayers, &object());
        // One turn a minute is 6 degrees a second, so 60 rpm gives 360. The remainder keeps the
        // angle small, as a growing float would lose precision and make the wheel jerk.
        wheel.spin =
            std::fmod(wheel.spin + collider.rpm() * kDegreesPerRpmSecond * frameTime(), 360);
        // The centre sits one radius above the point hit. Without a hit, reach less the radius
        // leaves suspensionDistance, so the wheel hangs fully extended.
        wheel.model->setPose(
            mount.position() - up * ((hit ? hit->distance : reach) - collider.radius),
            mount.rotation() * euler(wheel.spin, collider.steerAngle, 0));
        // The load sets the camber: no force gives -2 degrees, 3750 N gives 0 and 7500 N gives 2.
        // The sign is then turned for wheels at negative x, so that both sides lean as mirror
        // images.
        const float camber =
            lerp(-kMostCamber, kMostCamber, collider.groundHit().force / kCamberLoad);
        mount.setLocalRotation(euler(0, 0, mount.localPosition().x < 0 ? -camber : camber));
    }
}

// Names the ground by its physics material. Whatever is not recognised, including a hit without a
// collider or material, counts as asphalt.
auto VHCCarControllerV2::groundAt(const WheelHit& hit) const -> GroundMaterial {
    const PhysicMaterialPtr material = hit.collider ? hit.collider->material : nullptr;
    if (!material) return GroundMaterial::Asphalt;
    // The terrain has one material for all its layers, so the painted texture mix at the contact
    // point has to decide instead.
    if (UseTerrainSplatMapForGroundPhysics && material == terrainPhysicsMaterial) {
        const auto mix = TerrainSurface::GetTextureMix(hit.point);
        // A layer must hold more than half of the mix. An index outside the mix is refused, so a
        // negative index simply switches that layer off.
        const auto prevails = [&](int layer) {
            return layer >= 0 && layer < std::ssize(mix) && mix[layer] > 0.5f;
        };
        if (prevails(terrainSplatMapAsphaltIndex)) return GroundMaterial::Asphalt;
        if (prevails(terrainSplatMapGrassIndex)) return GroundMaterial::Grass;
        return prevails(terrainSplatMapSandIndex) ? GroundMaterial::Sand : GroundMaterial::Asphalt;
    }
    if (material == grassPhysicsMaterial) return GroundMaterial::Grass;
    return material == sandPhysicsMaterial ? GroundMaterial::Sand : GroundMaterial::Asphalt;
}

// Takes the ground from the rear left wheel alone, on behalf of the whole car. While that wheel is
// in the air the last ground found stays in force.
void VHCCarControllerV2::detectGround() {
    // A car at rest keeps its ground, but its skid sound must still die away.
    if (const WheelHit& hit = RearLeftWheelCollider->groundHit(); hit.grounded && !sleepingRigid)
        _groundMaterial = groundAt(hit);
    const bool onSand = _groundMaterial == GroundMaterial::Sand;
    // In winter the sand kind stands for ice, because onFirstFrame puts the ice material in the
    // place of the sand one. The clip has to be chosen before soundSkid is given it.
    if (onSand && inWinter())
        sandSkidClip = shared.MINIGAME_ZONE.IN_DRIFT_GAME ? SNOW3SkidClip : SNOW2SkidClip;
    soundSkid(onSand                                     ? sandSkidClip
              : _groundMaterial == GroundMaterial::Grass ? grassSkidClip
                                                         : asphaltSkidClip);
    if (!inWinter()) return;
    skidSound->pitch = onSand ? 1.4f : 1;
    shared.VHCCarControllerV2.ON_ICE = onSand;
}

// All the wheels share one source, and each moves its volume in turn. A gripping wheel therefore
// pulls down what a skidding one has pushed up.
void VHCCarControllerV2::soundSkid(const ClipPtr& clip) {
    AudioSource& sound = *skidSound;
    sound.clip = clip;
    // Soft ground is heard under any rolling wheel; asphalt and ice only under a sliding one.
    const bool onIce = inWinter() && shared.VHCCarControllerV2.ON_ICE;
    const bool soft = _groundMaterial == GroundMaterial::Grass ||
                      (_groundMaterial == GroundMaterial::Sand && !onIce);
    const bool moving = glm::length(rigid->velocity()) > 1;
    for (const Wheel& wheel : wheels_) {
        const WheelHit& hit = wheel.collider->groundHit();
        const bool skidding = !sleepingRigid && skids(hit, soft ? 0 : kForwardSkid);
        if (skidding && moving) {
            // Soft ground grows louder with speed, so 50 km/h adds 0.5 to the sideways slip.
            // Elsewhere the forward slip itself is added.
            const float rolling = soft ? speed / 100 : std::abs(hit.forwardSlip);
            const float loudness =
                clamp(std::abs(hit.sidewaysSlip) + rolling, 0, maxSkidSoundVolume);
            sound.setVolume(lerp(sound.volume(), loudness, 30 * frameTime()));
        } else {
            // Each wheel takes its own share, so four gripping wheels fade the sound by 6 a
            // second, and full volume is gone in about a sixth of a second.
            sound.setVolume(sound.volume() - kSkidFade * frameTime());
        }
        if (skidding && !sound.playing()) sound.play();
        // The source is stopped only once it has nearly faded out, so that a skid does not end
        // with an abrupt cut.
        if (!skidding && sound.volume() < 0.05f && sound.playing()) sound.stop();
    }
}

// Builds one particle system for each pair of wheel and ground kind, all of them silent at first.
// updateSmoke then only switches them, so wheels_ must be filled before this runs.
void VHCCarControllerV2::createSmoke() {
    const std::pair<const Template&, GroundMaterial> kinds[] = {
        {wheelSlipAsphalt, GroundMaterial::Asphalt},
        {inWinter() ? wheelSlipSNOW2 : wheelSlipSand, GroundMaterial::Sand},
        {inWinter() ? wheelSlipSNOW1 : wheelSlipGrass, GroundMaterial::Grass}};
    for (const auto& kind : kinds) {
        const Template& make = kind.first;  // a named reference, so that the lambda can take it
        // A kind with no template gets no systems, and updateSmoke has nothing to switch for it.
        if (!make) continue;
        for (const Wheel& wheel : wheels_) {
            Object& copy = wheel.collider->object().addChild("smoke");
            build([&] { make(copy); });
            smoke_.push_back({wheel.collider, copy.getBelow<ParticleSystem>(), kind.second});
            smoke_.back().particles->emitting = false;
        }
    }
}

// Lets only the systems of the present ground emit, and sets the exhaust by speed and gas.
void VHCCarControllerV2::updateSmoke() {
    for (const Smoke& smoke : smoke_) {
        const WheelHit& hit = smoke.wheel->groundHit();
        // Loose ground raises dust above 20 km/h even without a skid; asphalt smokes only from a
        // slide.
        const bool dusty = smoke.ground != GroundMaterial::Asphalt && speed > kDustSpeed;
        const bool raised =
            smoke.ground == _groundMaterial && hit.grounded && (dusty || skids(hit, kForwardSkid));
        // Smoke needs more than 1 km/h to begin but not to go on, so it does not flicker as a car
        // spins its wheels near standstill.
        smoke.particles->emitting = raised && (smoke.particles->emitting || speed > 1);
    }

    const bool splashing = shared.DIRT_ZONE.GRAZZ || shared.VHCCarControllerV2.IN_WATER == 1;
    const bool revving = gasInput > 0.05f;
    for (const Ref<ParticleSystem>& exhaust : exhaustGas) {
        // Exhaust shows only at low speed, with the engine running and the car out of dirt and
        // water.
        exhaust->emitting = engineRunning && speed < 20 && !splashing;
        exhaust->rate = revving ? 25 : 5;
        exhaust->startSpeed = revving ? 5 : 1;
        exhaust->startSize = revving ? 5 : 3;
    }
}

}  // namespace tamrin
