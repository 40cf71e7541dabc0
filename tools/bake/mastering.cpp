/*
 * Measures loudness as a gated mean of weighted block energies, and uses it to bring a song to the
 * target level before limiting its peaks. Limiting comes last so that the ceiling holds for the
 * samples handed on.
 */
#include "bake/mastering.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "content/sound/synth/filter.h"

namespace tamrin::bake {
namespace {

using synth::Filter;

constexpr float kTargetLoudness = -16;  // dB
constexpr float kCeiling = 0.75f;       // encoding moves peaks, so they need room

/// The energy of each 0.4 s, without the deepest bass and with the treble raised by 4 dB.
std::vector<double> blockEnergies(const Stereo& sound) {
    constexpr size_t kBlockFrames = synth::kRate * 2 / 5;
    // The extra block takes the incomplete end and gives even an empty sound one entry.
    std::vector<double> energies(sound.size() / 2 / kBlockFrames + 1);
    for (size_t side = 0; side < 2; ++side) {
        Filter rumble(Filter::Pass::high, 38, 0.5f), body(Filter::Pass::low, 2600, 0.5f);
        for (size_t i = side; i < sound.size(); i += 2) {
            const float sample = rumble(sound[i]);
            // Below the low-pass the two terms leave 1.58 - 0.58 = 1; far above it 1.58 remains,
            // about 4 dB.
            const double weighted = 1.58 * sample - 0.58 * body(sample);
            energies[i / 2 / kBlockFrames] += weighted * weighted / kBlockFrames;
        }
    }
    return energies;
}

/// Turns the level down smoothly ahead of each peak and lets it back slowly.
void limit(Stereo& sound) {
    constexpr float kAttack = 1 / (0.002f * synth::kRate), kRelease = 1 / (0.06f * synth::kRate);
    std::vector<float> cut(sound.size() / 2 + 1);
    // Running backwards lets a cut build up before its peak. A peak of 1.5 needs a cut of 0.5,
    // which lands it on 0.75.
    for (size_t i = cut.size() - 1; i-- > 0;) {
        const float peak = std::max({std::abs(sound[2 * i]), std::abs(sound[2 * i + 1]), kCeiling});
        cut[i] = std::max(1 - kCeiling / peak, cut[i + 1] - kAttack);
    }
    float held = 0;
    for (size_t i = 0; i + 1 < cut.size(); ++i) {
        held = std::max(cut[i], held < 1e-6f ? 0 : held * (1 - kRelease));
        sound[2 * i] *= 1 - held;
        sound[2 * i + 1] *= 1 - held;
    }
}

}  // namespace

float loudness(const Stereo& sound) {
    std::vector<double> energies = blockEnergies(sound);
    const auto mean = [&] {
        return std::reduce(energies.begin(), energies.end()) / static_cast<double>(energies.size());
    };
    // The gate is fixed before anything is erased. The largest energy always passes it, so the
    // mean keeps a divisor.
    std::erase_if(energies, [gate = mean() / 10](double energy) { return energy < gate; });
    return static_cast<float>(10 * std::log10(mean() + 1e-20) - 0.691);
}

void master(Stereo& sound) {
    const float gain = synth::fromDecibels(kTargetLoudness - loudness(sound));
    for (float& sample : sound) sample *= gain;
    limit(sound);
}

}  // namespace tamrin::bake
