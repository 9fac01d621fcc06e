#pragma once

#include <cstdint>
#include <iterator>

namespace Orvane {

/// A seeded source of chance. The standard distributions differ between libraries; these draws replay anywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();
    /// Uniform in 0..1.
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list[static_cast<std::size_t>(Range(0, static_cast<int>(std::size(list))))];
    }

private:
    std::uint64_t _state;
};

} // namespace Orvane
