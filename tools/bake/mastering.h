// Brings every song to one loudness, under one ceiling.
#pragma once

#include <vector>

namespace tamrin::bake {

/// Left and right samples in turn, at synth::rate.
using Stereo = std::vector<float>;

/// Perceived loudness in dB of full scale, close to LUFS: weighted for the ear, with the silences
/// left out.
float loudness(const Stereo& sound);

void master(Stereo& sound);

}  // namespace tamrin::bake
