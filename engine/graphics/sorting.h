#pragma once

#include <compare>

#include "engine/base/enum.h"

namespace Orvane {

class JsonView;

// From back to front. The world and the interface share these, so either can be lifted above the other.
ORVANE_ENUM(ESortingLayer, Ground = 0, Default, Effects, WorldUI, UI, Overlay);

/// A place in the drawing order; the greater is in front.
struct Sorting {
    /// Overrides the fields that are present: `layer` and `order`.
    void Read(const JsonView& settings);

    ESortingLayer layer = ESortingLayer::Default;
    int order = 0;

    auto operator<=>(const Sorting&) const = default;
};

} // namespace Orvane
