/*
 * Emits and moves particles on demand: play and stop set flags and a start time, and
 * State::advance later brings everything up to gameTime(). An ordinary system flies its old
 * particles, emits new ones, then drops the expired. One that surrounds the camera goes through
 * surround instead, which holds a steady number and ages none of them.
 */
#include "platform/render/particle_state.h"
#include "platform/render/stage.h"
#include "platform/scene/scene.h"

namespace tamrin {
namespace {

using Particle = ParticleSystem::State::Particle;

constexpr std::size_t kMostParticles = 3000;
constexpr float kVariety = 0.25f;  ///< how far sizes, speeds and lives stray from the system's
constexpr float kLongestTrail =
    0.25f;  ///< seconds: after a longer gap the emitter's path is unknown
constexpr float kFastestEmitter = 120;  ///< m/s: anything faster was put there, not driven

/// In closed form, so that one long step equals many short ones.
void fly(Particle& particle, const ParticleSystem& system, float elapsed) {
    // Kept above zero because it divides below.
    const float drag = std::max(system.drag, 0.01f);
    const Vec3 terminal{0, -system.gravity / drag, 0};
    const Vec3 excess = particle.velocity - terminal;
    // The share of the excess speed that drag has taken: with drag 2 over half a second, 1 -
    // exp(-1), or 0.63.
    const float lost = -std::expm1(-drag * elapsed);
    particle.position += terminal * elapsed + excess * (lost / drag);
    particle.velocity -= excess * lost;
    particle.age += elapsed;
}

}  // namespace

Particle ParticleSystem::State::launch(const ParticleSystem& system, Vec3 from) {
    Random& random = *random_;
    const auto varied = [&](float value) {
        return value * random.real(1 - kVariety, 1 + kVariety);
    };
    const Vec2 tilt = random.insideUnitCircle() * radians(system.spread);
    // The length of the tilt is the angle off the forward axis, so `spread` is the cone's half
    // angle. The floor avoids 0 / 0 for a tilt of zero.
    const float angle = std::max(glm::length(tilt), 1e-4f);
    const Vec3 direction{tilt * (std::sin(angle) / angle), std::cos(angle)};
    const Vec3 inBox = Vec3{random.unit(), random.unit(), random.unit()} - 0.5f;
    const Quat rotation = system.object().rotation();
    return {.position = from + rotation * (inBox * system.emitterSize),
            .velocity = rotation * direction * varied(system.startSpeed),
            .lifetime = varied(system.lifetime),
            .size = varied(system.startSize * system.sizeUnit),
            .roll = random.real(-kPi, kPi)};
}

void ParticleSystem::State::emit(const ParticleSystem& system, float elapsed) {
    const Vec3 origin = system.object().position();
    Vec3 velocity{0};
    // The caller has ruled out an elapsed time of zero.
    if (lastOrigin_ && elapsed < kLongestTrail) velocity = (origin - *lastOrigin_) / elapsed;
    if (glm::length(velocity) > kFastestEmitter) velocity = Vec3{0};
    lastOrigin_ = origin;

    // Starts a particle where the emitter was `age` seconds ago, then flies it up to now. At 10
    // m/s, one born 0.05 s ago starts half a metre back, so a fast emitter leaves an even trail
    // instead of clumps.
    const auto bornAgo = [&](float age) {
        if (particles.size() >= kMostParticles) return;
        Particle& particle = particles.emplace_back(launch(system, origin - velocity * age));
        particle.velocity += velocity * system.carried;
        fly(particle, system, age);
    };
    const auto sinceStart = static_cast<float>(gameTime() - startedAt);
    // Once for each play, and even while `emitting` is off.
    if (std::exchange(burstDue, false))
        for (int i = 0; i < system.burst; ++i) bornAgo(sinceStart);
    if (!playing || !system.emitting) return;

    // Ages that a particle born in this step can have. With a duration of 1 s, 1.05 s after the
    // start and a step of 0.1 s, they run from 0.05 to 0.1; at a rate of 100 that owes 5
    // particles. Once the youngest passes the oldest, nothing more is owed.
    const float youngest = system.looping ? 0 : std::max(0.f, sinceStart - system.duration);
    const float oldest = std::min({elapsed, sinceStart, system.lifetime});
    owed_ += system.rate * std::max(0.f, oldest - youngest);
    // The debt is paid even when the system is full, so no backlog bursts out later.
    for (; owed_ >= 1; --owed_) bornAgo(random_->real(youngest, oldest));
}

void ParticleSystem::State::surround(const ParticleSystem& system, Vec3 eye, float elapsed) {
    const auto wanted =
        static_cast<std::size_t>(playing && system.emitting ? system.rate * system.lifetime : 0);
    while (particles.size() < std::min(wanted, kMostParticles))
        particles.push_back(launch(system, eye));
    particles.resize(std::min(wanted, particles.size()));
    const Vec3 box = glm::max(glm::abs(system.object().rotation() * system.emitterSize), Vec3{1});
    for (Particle& particle : particles) {
        particle.position += particle.velocity * elapsed;
        // Wraps each axis to within half a box of the eye: in a box of 10 m, a particle 7 m ahead
        // moves to 3 m behind.
        particle.position -= glm::round((particle.position - eye) / box) * box;
    }
}

void ParticleSystem::State::advance(const ParticleSystem& system, Vec3 eye) {
    if (!random_) {
        const Vec3 origin = system.object().position();
        // Seeded by place, so a system that starts at the same spot draws the same numbers.
        random_.emplace(std::hash<float>{}(origin.x + origin.y * 31 + origin.z * 977));
    }
    const auto elapsed = static_cast<float>(gameTime() - std::exchange(advancedTo, gameTime()));
    // Comes before the check on elapsed time, so the particles follow the eye even while the clock
    // stands still.
    if (system.surroundsCamera) return surround(system, eye, elapsed);
    if (elapsed <= 0) return;
    for (Particle& particle : particles) fly(particle, system, elapsed);
    // After the flight above, since newborn particles have already flown their own age.
    emit(system, elapsed);
    std::erase_if(particles,
                  [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

ParticleSystem::ParticleSystem() : state_(std::make_unique<State>()) {}
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::play() {
    // A one-shot system starts over instead, with a new burst beside the particles still in the
    // air.
    if (looping && state_->playing) return;
    state_->playing = state_->burstDue = true;
    state_->startedAt = gameTime();
}

void ParticleSystem::stop() { state_->playing = state_->burstDue = false; }

bool ParticleSystem::playing() const {
    // The flag stays set when a one-shot system runs out, so the clock decides.
    return state_->playing && (looping || gameTime() < state_->startedAt + duration);
}

void ParticleSystem::onEnable() {
    // Otherwise the first advance would also cover the time spent disabled.
    state_->advancedTo = gameTime();
    if (playsWhenShown) play();
    render::enterStage(this);
}

void ParticleSystem::onDisable() {
    stop();
    state_->particles.clear();
    render::leaveStage(this);
}

}  // namespace tamrin
