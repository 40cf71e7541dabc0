/*
 * These functions build every pattern from one integer hash, so nothing is stored and the same
 * point and seed give the same value on any thread. Smooth noise blends the hash at four lattice
 * corners, octaves add up finer copies of that, and cell noise uses the hash to scatter centres. A
 * period works by wrapping lattice indices before they are hashed.
 */
#include "content/art/kit/noise.h"

#include <cmath>

namespace tamrin {
namespace {

// Adding the period before the second remainder brings negative indices into range: -1 with period
// 4 gives -1, then 3.
int wrapped(int index, int period) {
    return period > 0 ? (index % period + period) % period : index;
}

}  // namespace

float hashNoise(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^
                      static_cast<std::uint32_t>(y) * 0xd8163841u ^ (seed + 1) * 0xcb1ab31fu;
    h = (h ^ h >> 16) * 0x7feb352du;
    h = (h ^ h >> 15) * 0x846ca68bu;
    // Keeps 24 bits, which a float holds exactly, so the result can be 0 but stays below 1.
    return static_cast<float>((h ^ h >> 16) >> 8) / static_cast<float>(1 << 24);
}

float valueNoise(Vec2 point, std::uint32_t seed, int period) {
    const Vec2 cell = glm::floor(point);
    Vec2 t = point - cell;
    t = t * t * (3.0f - 2.0f * t);
    const int left = wrapped(static_cast<int>(cell.x), period);
    const int top = wrapped(static_cast<int>(cell.y), period);
    const int right = period > 0 && left + 1 == period ? 0 : left + 1;
    const int bottom = period > 0 && top + 1 == period ? 0 : top + 1;
    return glm::mix(glm::mix(hashNoise(left, top, seed), hashNoise(right, top, seed), t.x),
                    glm::mix(hashNoise(left, bottom, seed), hashNoise(right, bottom, seed), t.x),
                    t.y);
}

float fbm(Vec2 point, int octaves, std::uint32_t seed, int period) {
    float sum = 0;
    float total = 0;
    float strength = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum +=
            strength * valueNoise(point, seed + 101 * static_cast<std::uint32_t>(octave), period);
        total += strength;
        strength *= 0.5f;
        point *= 2.0f;
        // The period doubles with the point, so the finer octaves still meet at the same seam.
        period *= 2;
    }
    return total > 0 ? sum / total : 0.5f;
}

float tileNoise(Vec2 uv, int cells, int octaves, std::uint32_t seed) {
    return fbm(uv * static_cast<float>(cells), octaves, seed, cells);
}

CellSample cellNoise(Vec2 point, std::uint32_t seed, int period) {
    const glm::ivec2 home(glm::floor(point));
    CellSample nearest{.distance = 9, .edge = 0, .id = 0};
    float second = 9;
    for (int y = home.y - 1; y <= home.y + 1; ++y) {
        for (int x = home.x - 1; x <= home.x + 1; ++x) {
            // Only the hash sees wrapped indices; the centre's position uses the plain ones, so
            // distances stay right across the seam.
            const auto draw = [&](std::uint32_t which) {
                return hashNoise(wrapped(x, period), wrapped(y, period), seed * 3 + which);
            };
            const float distance = glm::distance(point, Vec2(x, y) + Vec2(draw(0), draw(1)));
            if (distance < nearest.distance) {
                second = nearest.distance;
                nearest.distance = distance;
                nearest.id = draw(2);
            } else if (distance < second) {
                second = distance;
            }
        }
    }
    nearest.edge = second - nearest.distance;
    return nearest;
}

}  // namespace tamrin
