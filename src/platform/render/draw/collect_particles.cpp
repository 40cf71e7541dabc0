#include "platform/render/draw/collect.h"
#include "platform/render/draw/lighting.h"
#include "platform/render/particle_state.h"
#include "platform/render/stage.h"

namespace tamrin::render {
namespace {

using Particle = ParticleSystem::State::Particle;

constexpr float kFadeIn = 0.08f;   ///< the share of a life
constexpr float kSpin = 0.3f;      ///< of the first roll, each second
constexpr float kMostPull = 1.2f;  ///< metres
constexpr float kFaintest = 0.01f;
/// Metres. Rain and snow keep this far from the eye, and so out of the cabin.
constexpr float kShelter = 2;

void addParticle(DrawList& list, const View& view, const ParticleSystem& system,
                 const Particle& particle) {
    const float life = particle.age / particle.lifetime;
    const float half = particle.size * lerp(1, system.growth, std::sqrt(life)) / 2;
    const Vec3 streak = particle.velocity * (system.stretch / 2);
    if (!view.sees(particle.position, half + glm::length(streak))) return;

    const Vec3 ray = particle.position - view.eye;
    const float distance = glm::length(ray);
    Color color = mix(system.startColor, system.endColor, life);
    if (system.surroundsCamera) color.a *= clamp01(distance - kShelter);
    else
        color.a *= clamp01(life / kFadeIn + 0.4f) *
                   clamp01(distance / half * 0.5f - 1);  // none fills the screen
    if (color.a < kFaintest) return;

    if (system.stretch > 0) {
        const Vec3 across = unitOrZero(glm::cross(particle.velocity, ray)) * half;
        return list.addQuad(particle.position, across,
                            streak + unitOrZero(particle.velocity) * half, color);
    }
    // Brought towards the eye and shrunk to look the same, so that the ground does not cut a hard
    // edge through it.
    const float nearer = 1 - std::min({half * 1.3f, kMostPull, distance * 0.3f}) / distance;
    const float roll = particle.roll * (1 + particle.age * kSpin);
    const float cosine = std::cos(roll) * half * nearer, sine = std::sin(roll) * half * nearer;
    list.addQuad(view.eye + ray * nearer, view.right * cosine + view.up * sine,
                 view.up * cosine - view.right * sine, color);
}

}  // namespace

void collectParticles(DrawList& list, const View& view, const Lighting& lighting) {
    for (ParticleSystem* system : onStage<ParticleSystem>()) {
        if (!system->surroundsCamera &&
            glm::distance(system->object().position(), view.eye) > view.reach)
            continue;
        ParticleSystem::State& state = system->state();
        state.advance(*system, view.eye);
        if (state.particles.empty()) continue;
        for (const Particle& particle : state.particles) addParticle(list, view, *system, particle);
        list.endQuads(
            {.material = list.keep(Material{.color = system->lit ? lighting.scattered() : kWhite,
                                            .mainTexture = system->texture,
                                            .blend = system->blend,
                                            .lit = false,
                                            .doubleSided = true})});
    }
}

}  // namespace tamrin::render
