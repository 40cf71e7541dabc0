#pragma once

#include <cstdint>
#include <iterator>

#include "platform/core/math.h"

namespace tamrin {

/// A small seeded generator (SplitMix64) that gives the same numbers on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    std::uint32_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }
    /// From lo up to, but not including, hi; lo when the range is empty.
    int integer(int lo, int hi) {
        return hi > lo ? lo + static_cast<int>(next() % static_cast<std::uint32_t>(hi - lo)) : lo;
    }
    /// 0..1, both ends included.
    float unit() { return static_cast<float>(next() >> 8) / 16777215.0f; }
    float real(float lo, float hi) { return lo + (hi - lo) * unit(); }
    bool oneIn(int n) { return integer(0, n) == 0; }
    Vec2 insideUnitCircle() {
        const float radius = std::sqrt(unit());
        return directionOf(real(0, 360)) * radius;
    }
    /// The range must not be empty.
    template <class Range>
    const auto& pick(const Range& range) {
        return *(std::begin(range) + integer(0, static_cast<int>(std::size(range))));
    }

private:
    std::uint64_t state_;
};

/// The one generator that the rules draw from. Content builders keep seeded ones of their own, so
/// that a map looks the same in every run.
Random& chance();

}  // namespace tamrin
