#pragma once
// Seedable source of uniform random numbers; one per world so runs replay exactly.
#include <cstdint>
#include <random>

namespace hf {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) : _engine(seed) {}

    void Seed(std::uint32_t seed) { _engine.seed(seed); }

    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive for an empty range.
    int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(_engine);
    }

    // Uniform float in [min, max].
    float Range(float min, float max) {
        if (max <= min) return min;
        return std::uniform_real_distribution<float>(min, max)(_engine);
    }

private:
    std::mt19937 _engine;
};

} // namespace hf
