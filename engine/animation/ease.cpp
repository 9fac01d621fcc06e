/*
 * Turns the elapsed share of a change into the share that is done, with one formula for each kind.
 * OutBack is InBack turned round in both directions, so the two share a helper.
 */
#include "engine/animation/ease.h"

#include <cmath>
#include <numbers>

namespace Orvane {
namespace {

// Stays below 0 until t is about 0.63 (1.70158 / 2.70158), then climbs to exactly 1.
float InBack(float t) {
    constexpr float OVERSHOOT = 1.70158f;
    return t * t * ((OVERSHOOT + 1.0f) * t - OVERSHOOT);
}

float OutBounce(float t) {
    // Four parabolas that each touch 1, the later ones lower and shorter.
    constexpr float SPAN = 2.75f;
    const float x = t * SPAN;
    const auto arc = [x](float middle, float top) { return (x - middle) * (x - middle) + top; };
    return x < 1.0f   ? arc(0.0f, 0.0f)
           : x < 2.0f ? arc(1.5f, 0.75f)
           : x < 2.5f ? arc(2.25f, 0.9375f)
                      : arc(2.625f, 0.984375f);
}

} // namespace

float Ease(EEase ease, float t) {
    // Gives each kind an exact end. The OutElastic formula would give about 1.0005 at t = 1, and
    // Step has no other way to reach 1.
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
        case EEase::Linear:
            return t;
        case EEase::In:
            return t * t;
        case EEase::Out:
            return t * (2.0f - t);
        case EEase::InOut:
            return t * t * (3.0f - 2.0f * t);
        case EEase::InBack:
            return InBack(t);
        case EEase::OutBack:
            return 1.0f - InBack(1.0f - t);
        case EEase::OutBounce:
            return OutBounce(t);
        case EEase::OutElastic:
            return 1.0f - std::exp2(-10.0f * t) * std::cos(t * std::numbers::pi_v<float> * 20.0f / 3.0f);
        case EEase::Step:
            break;
    }
    return 0.0f;
}

} // namespace Orvane
