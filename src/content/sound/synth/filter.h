// Second-order filters, for making effects and for mastering music.
#pragma once

#include <cmath>
#include <numbers>

namespace tamrin::synth {

inline constexpr int kRate = 44100;  ///< samples a second, of every effect and song
inline constexpr double kTau = 2 * std::numbers::pi;

inline float fromDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }

/// A state-variable filter, which stays stable while it is swept.
class Filter {
public:
    enum class Pass { low, band, high };
    static constexpr float kFlat = 0.707f;  ///< the quality with no peak at the corner

    Filter(Pass passed, float hertz, float quality = kFlat) : pass(passed), damping(1 / quality) {
        tune(hertz);
    }

    void tune(float hertz) {
        slope = std::tan(kTau / 2 * hertz / kRate);
        scale = 1 / (1 + slope * (slope + damping));
    }

    float operator()(float input) {
        constexpr double kDenormalGuard = 1e-20;
        const double high =
            (input + kDenormalGuard - (slope + damping) * bandState - lowState) * scale;
        const double band = slope * high + bandState;
        const double low = slope * band + lowState;
        bandState = slope * high + band;
        lowState = slope * band + low;
        return static_cast<float>(pass == Pass::low    ? low
                                  : pass == Pass::high ? high
                                                       : band * damping);
    }

private:
    Pass pass;
    double damping;
    double slope = 0, scale = 0;
    double bandState = 0, lowState = 0;
};

}  // namespace tamrin::synth
