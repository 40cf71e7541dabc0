#pragma once

#include <optional>

#include "platform/core/random.h"
#include "platform/render/particles.h"

namespace tamrin {

struct ParticleSystem::State {
    struct Particle {
        Vec3 position{0};
        Vec3 velocity{0};
        float age = 0;  ///< seconds
        float lifetime = 1;
        float size = 1;  ///< metres, at birth
        float roll = 0;  ///< radians
    };

    /// Catches up with the game's clock, however long ago it was last drawn.
    void advance(const ParticleSystem& system, Vec3 eye);

    std::vector<Particle> particles;
    bool playing = false;
    bool burstDue = false;
    double startedAt = 0;  ///< game time
    double advancedTo = 0;

private:
    Particle launch(const ParticleSystem& system, Vec3 from);
    void emit(const ParticleSystem& system, float elapsed);
    void surround(const ParticleSystem& system, Vec3 eye, float elapsed);

    std::optional<Random> random_;
    std::optional<Vec3> lastOrigin_;
    float owed_ = 0;  ///< the part of a particle that is left over
};

}  // namespace tamrin
