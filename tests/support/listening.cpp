/*
 * Takes interleaved stereo apart and measures the peak, the loudness and the strongest frequency
 * of samples.
 */
#include "support/listening.h"

namespace tamrin {

std::vector<float> channelOf(std::span<const float> stereo, Ear ear) {
    std::vector<float> samples;
    for (size_t i = ear == Ear::Left ? 0 : 1; i < stereo.size(); i += 2)
        samples.push_back(stereo[i]);
    return samples;
}

float peakOf(std::span<const float> samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Needs at least one sample, as the sum is divided by their number.
float rmsOf(std::span<const float> samples) {
    double energy = 0;
    for (float sample : samples) energy += sample * sample;
    return std::sqrt(energy / samples.size());
}

// Goes through all samples once for each whole hertz, so narrow bounds save time. Pairs compare by
// energy and then by hertz: on a tie the higher frequency wins, and silence gives the upper bound.
int strongestHertz(std::span<const float> samples, int lowest, int highest) {
    std::pair<double, int> strongest{0, 0};
    for (int hertz = lowest; hertz <= highest; ++hertz) {
        // Goertzel's resonator.
        const double feedback = 2 * std::cos(2.0 * kPi * hertz / AudioClip::kSampleRate);
        double last = 0, older = 0;
        for (float sample : samples) {
            const double next = sample + feedback * last - older;
            older = last;
            last = next;
        }
        strongest =
            std::max(strongest, {last * last + older * older - feedback * last * older, hertz});
    }
    return strongest.second;
}

}  // namespace tamrin
