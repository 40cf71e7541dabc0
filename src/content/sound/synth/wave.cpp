/*
 * Makes raw sounds and mixes, filters and shapes them in memory. The generators at the end return
 * short waves, which `add` lays into a larger one at a chosen peak and time, while curves and
 * drifts supply values that change along the way. A wave's shape decides what happens at its end:
 * a `once` wave drops what runs over, and a loop carries it round to the start. Because `add`
 * measures the peak of what it is given, the level at which a part was built does not matter, only
 * its form.
 */
#include "content/sound/synth/wave.h"

#include <algorithm>
#include <complex>

namespace tamrin::synth {
namespace {

constexpr double kAudibleDecays = 7;  // after these a dying sound is 60 dB down

// Takes times of zero or more; a negative one would wrap to a huge count.
size_t samplesIn(double seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }

}  // namespace

Wave::Wave(double seconds, Shape waveShape) : samples(samplesIn(seconds)), shape(waveShape) {}

float Wave::peak() const {
    // The tiny floor keeps `add` and `saturate` from dividing by zero when a wave is silent.
    float most = 1e-9f;
    for (float sample : samples) most = std::max(most, std::abs(sample));
    return most;
}

Wave& Wave::add(const Wave& other, double toPeak, double at) {
    // The other wave is scaled to reach `toPeak` whatever its own level: a peak of 0.25 added at
    // 0.5 is doubled. A negative `toPeak` turns it upside down.
    const float gain = static_cast<float>(toPeak) / other.peak();
    size_t to = samplesIn(at);
    for (float sample : other.samples) {
        if (to >= samples.size()) {
            if (shape == Shape::once) break;
            to %= samples.size();
        }
        samples[to++] += sample * gain;
    }
    return *this;
}

// The filter comes by value, so its state lasts for this one pass.
Wave& Wave::through(Filter filter) {
    // A loop's start must find the filter as its end leaves it.
    if (shape == Shape::loop)
        for (size_t i = samples.size() - std::min(samples.size(), samplesIn(0.25));
             i < samples.size(); ++i)
            filter(samples[i]);
    for (float& sample : samples) sample = filter(sample);
    return *this;
}

Wave& Wave::saturate(float drive) {
    // Scaled to the drive first, so the result peaks at tanh(drive) however loud the wave was:
    // 0.76 for 1, 0.96 for 2.
    const float gain = drive / peak();
    for (float& sample : samples) sample = std::tanh(sample * gain);
    return *this;
}

Wave& Wave::echo(float share) {
    // Copied before anything is added, so the reflections repeat the dry sound and not one
    // another.
    const Wave reflected = Wave(*this).lowPass(3500);
    // `add` divides by the reflected peak, so multiplying by it here makes the first gain exactly
    // `share`. A share of 0.2 gives 0.2, -0.136, 0.092 and so on.
    double strength = share * reflected.peak();
    for (double delay : {0.037, 0.061, 0.097, 0.139, 0.191, 0.257, 0.331}) {
        add(reflected, strength, delay);
        strength *= -0.68;
    }
    return *this;
}

double Curve::operator()(double time) const {
    const auto after =
        std::ranges::find_if(points, [&](const auto& point) { return point.first > time; });
    // Must come before the step back to the previous point. Times outside the curve hold its first
    // or last value; it needs at least one point, and points in order of time.
    if (after == points.begin()) return after->second;
    const auto& before = *(after - 1);
    if (after == points.end()) return before.second;
    return std::lerp(before.second, after->second,
                     (time - before.first) / (after->first - before.first));
}

Drift::Drift(const Wave& wave, Dice& dice, double hertz, float low, float high)
    : values(std::max<size_t>(2, static_cast<size_t>(hertz * wave.seconds()))),
      period(wave.seconds()) {
    for (float& value : values) value = dice(low, high);
}

double Drift::operator()(double time) const {
    // The index wraps, so the last value leads back to the first and a loop has no seam. The cubic
    // blend is level at each value, which avoids kinks.
    const double place = time / period * static_cast<double>(values.size());
    const auto index = static_cast<size_t>(place);
    const double share = place - static_cast<double>(index);
    const double from = values[index % values.size()], to = values[(index + 1) % values.size()];
    return from + (to - from) * share * share * (3 - 2 * share);
}

Wave noise(const Wave& like, Dice& dice) {
    Wave wave = like.blank();
    for (float& sample : wave.samples) sample = dice(-1, 1);
    return wave;
}

Wave ring(double hertz, double decay) {
    Wave wave(decay * kAudibleDecays);
    const std::complex<double> step =
        std::polar(std::exp(-1 / (decay * kRate)), kTau * hertz / kRate);
    // One complex multiplication per sample both turns and shrinks the value. The imaginary part
    // starts at zero, so the ring begins without a click.
    std::complex<double> value = 1;
    for (float& sample : wave.samples) {
        sample = static_cast<float>(value.imag());
        value *= step;
    }
    return wave;
}

Wave burst(Dice& dice, float hertz, float quality, double decay) {
    return noise(Wave(decay * kAudibleDecays), dice)
        .swell([&](double time) { return std::exp(-time / decay); })
        .bandPass(hertz, quality);
}

Wave glide(double seconds, const Curve& hertz) {
    // The phase is summed in sample order to follow the moving pitch, and the half sine fades the
    // glide in and out.
    double phase = 0;
    return Wave(seconds).apply([&](double time, float) {
        phase += kTau * hertz(time) / kRate;
        return std::sin(phase) * std::sin(kTau / 2 * time / seconds);
    });
}

Wave tone(const Wave& like, double hertz, std::initializer_list<float> harmonics) {
    return like.blank().apply([&](double time, float) {
        double sum = 0, order = 0;
        for (float strength : harmonics) {
            ++order;
            sum += strength * std::sin(kTau * hertz * order * time +
                                       order * order);  // spread phases keep the peak low
        }
        return sum;
    });
}

}  // namespace tamrin::synth
