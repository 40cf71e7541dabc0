// Measures of sound. "Mono" samples are at AudioClip::kSampleRate.
#pragma once

#include <span>
#include <vector>

#include "platform/audio/audio.h"

namespace tamrin {

/// With room for rounding, as the limiter aims at exactly 1.
inline constexpr float kFullScale = 1.00001f;

enum class Ear { Left, Right };

std::vector<float> channelOf(std::span<const float> stereo, Ear ear);
float peakOf(std::span<const float> samples);
float rmsOf(std::span<const float> samples);
/// The strongest frequency of mono samples between two bounds, to the nearest hertz.
int strongestHertz(std::span<const float> samples, int lowest, int highest);

}  // namespace tamrin
