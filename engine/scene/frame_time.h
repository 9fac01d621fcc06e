#pragma once

#include <cstdint>

namespace Orvane {

/// The frame loop's own time, in seconds. It has nothing to do with the wall clock.
struct FrameTime {
    static constexpr float FIXED_STEP = 0.02f;
    /// A longer stall counts as this much, so that nobody walks through a wall afterwards.
    static constexpr float MAX_DELTA = 1.0f / 3.0f;

    std::int64_t frame = 0;
    float scale = 1.0f;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    double elapsed = 0.0;
    double unscaledElapsed = 0.0;
};

} // namespace Orvane
