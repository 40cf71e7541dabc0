// A mono sound under construction, and the plain pieces that effects are put together from.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <random>
#include <utility>
#include <vector>

#include "content/sound/synth/filter.h"

namespace tamrin::synth {

enum class Shape { once, loop };

/// Whatever is done to a loop wraps round its end, so it has no seam as long as its tones make
/// whole cycles.
class Wave {
public:
    explicit Wave(double seconds, Shape shape = Shape::once);

    double seconds() const { return static_cast<double>(samples.size()) / kRate; }
    /// Silence of the same length and shape.
    Wave blank() const { return Wave(seconds(), shape); }

    /// Replaces each sample by `change(time, sample)`.
    Wave& apply(auto change) {
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<float>(change(static_cast<double>(i) / kRate, samples[i]));
        return *this;
    }
    /// Multiplies by `gain(time)`.
    Wave& swell(const auto& gain) {
        return apply([&](double time, float sample) { return sample * gain(time); });
    }

    /// Mixes `other` in from `at` seconds, scaled to peak at `peak`.
    Wave& add(const Wave& other, double peak = 1, double at = 0);
    Wave& lowPass(float hertz) { return through({Filter::Pass::low, hertz}); }
    Wave& highPass(float hertz) { return through({Filter::Pass::high, hertz}); }
    Wave& bandPass(float hertz, float quality) {
        return through({Filter::Pass::band, hertz, quality});
    }
    /// A band-pass whose centre follows `hertz(time)`.
    Wave& sweep(const auto& hertz, float quality) {
        Filter filter(Filter::Pass::band, 1000, quality);
        int count = 0;
        const auto step = [&](double time, float sample) {
            if (count++ % 16 == 0) filter.tune(static_cast<float>(hertz(time)));
            return filter(sample);
        };
        if (shape == Shape::loop) Wave(*this).apply(step);
        return apply(step);
    }
    /// Rounds the peaks off, which adds harmonics; 1 is mild, 5 harsh.
    Wave& saturate(float drive);
    /// Reflections, as from walls and trees some way off.
    Wave& echo(float share);

    float peak() const;

    std::vector<float> samples;
    Shape shape;

private:
    Wave& through(Filter filter);
};

/// The same numbers on every run, so that a sound is always the same.
class Dice {
public:
    explicit Dice(unsigned seed) : engine(seed) {}
    float operator()(float low, float high) {
        return low + (high - low) * static_cast<float>(engine() >> 8) / (1 << 24);
    }

private:
    std::mt19937 engine;
};

/// Straight lines through (time, value) points.
class Curve {
public:
    Curve(std::initializer_list<std::pair<double, double>> through) : points(through) {}
    double operator()(double time) const;

private:
    std::vector<std::pair<double, double>> points;
};

/// Drifts smoothly between `low` and `high`, turning about `hertz` times a second, and repeats with
/// `wave`.
class Drift {
public:
    Drift(const Wave& wave, Dice& dice, double hertz, float low, float high);
    double operator()(double time) const;

private:
    std::vector<float> values;
    double period;
};

/// White noise of the same length and shape as `like`.
Wave noise(const Wave& like, Dice& dice);
/// A sine that dies away to a third in `decay` seconds.
Wave ring(double hertz, double decay);
/// A band of noise that dies away likewise.
Wave burst(Dice& dice, float hertz, float quality, double decay);
/// A sine whose pitch follows `hertz(time)`, faded in and out.
Wave glide(double seconds, const Curve& hertz);
/// A steady tone of the length and shape of `like`, given the strengths of its harmonics.
Wave tone(const Wave& like, double hertz, std::initializer_list<float> harmonics);
/// Adds `perSecond` of `grain()` at random moments; most are quiet and a few reach `peak`.
void scatter(Wave& wave, Dice& dice, double perSecond, double peak, auto grain) {
    for (int left = static_cast<int>(perSecond * wave.seconds()); left > 0; --left) {
        const float size = dice(0.4f, 1), moment = dice(0, 1);
        wave.add(grain(), peak * size * size * size, moment * wave.seconds());
    }
}

}  // namespace tamrin::synth
