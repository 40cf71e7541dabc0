// The table of synthesised sounds.
#pragma once

#include <span>
#include <vector>

#include "content/sound/sounds.h"
#include "content/sound/synth/recipes.h"

namespace tamrin {

// The fields follow the table's reading order; a few bytes of padding do not matter here.
// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding)
struct Effect {
    Sound sound;
    const char* name;
    synth::Recipe* recipe;
    float seconds;
    float level;  ///< dB of full scale, over its loudest tenth of a second
    synth::Shape shape = synth::Shape::once;
};

std::span<const Effect> effects();

/// Mono samples at synth::rate. Safe on any thread.
std::vector<float> synthesise(const Effect& effect);

}  // namespace tamrin
