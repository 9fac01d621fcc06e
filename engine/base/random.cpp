/*
 * Steps a 64-bit state and scrambles it for each draw. Results depend on the order of calls,
 * though an empty integer range consumes no draw.
 */
#include "engine/base/random.h"

namespace Orvane {

std::uint64_t Random::Next() {
    // SplitMix64: any seed is a good one, including 0 and its neighbours.
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float Random::Value() {
    constexpr int MANTISSA_BITS = 24;
    // 24 bits fit a float exactly, so the largest result is 1 - 2^-24, never 1.
    return static_cast<float>(Next() >> (64 - MANTISSA_BITS)) / (1 << MANTISSA_BITS);
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % width));
}

} // namespace Orvane
