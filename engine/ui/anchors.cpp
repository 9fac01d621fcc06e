/*
 * Reads anchors and insets from JSON. Text is looked up in a table of named anchors, and
 * everything else goes through one reader that always yields four numbers. Both Transfer functions
 * replace their target whole.
 */
#include "engine/ui/anchors.h"

#include <algorithm>

#include "engine/base/json.h"

namespace Orvane {
namespace {

struct NamedAnchors {
    std::string_view name;
    Anchors anchors;
};

// Each entry is min, then max, with y growing upwards. "top" is the single point (0.5, 1), while
// "stretch-top" runs from (0, 1) to (1, 1) and so stretches along x alone.
const NamedAnchors NAMED_ANCHORS[] = {
    {"top-left", {{0, 1}, {0, 1}}},           {"top", {{0.5, 1}, {0.5, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"left", {{0, 0.5}, {0, 0.5}}},
    {"center", {{0.5, 0.5}, {0.5, 0.5}}},     {"right", {{1, 0.5}, {1, 0.5}}},
    {"bottom-left", {{0, 0}, {0, 0}}},        {"bottom", {{0.5, 0}, {0.5, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},        {"stretch-middle", {{0, 0.5}, {1, 0.5}}},
    {"stretch-bottom", {{0, 0}, {1, 0}}},     {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-center", {{0.5, 0}, {0.5, 1}}}, {"stretch-right", {{1, 0}, {1, 1}}},
};

/// Four numbers, or two that serve twice, or one that serves four times.
std::array<float, 4> ReadFour(const JsonView& source) {
    if (source.IsArray() && source.Items().size() == 4) {
        return source.As<std::array<float, 4>>();
    }
    // [0.5, 1] becomes 0.5, 1, 0.5, 1: for anchors a point, since min equals max.
    const auto pair = source.As<Vector2>();
    return {pair.x, pair.y, pair.x, pair.y};
}

} // namespace

void Transfer(Archive& archive, Anchors& anchors) {
    const JsonView& source = archive.Source();
    if (!source.IsText()) {
        const auto [minX, minY, maxX, maxY] = ReadFour(source);
        anchors = {{minX, minY}, {maxX, maxY}};
        return;
    }
    const auto name = source.As<std::string>();
    const auto found = std::ranges::find(NAMED_ANCHORS, name, &NamedAnchors::name);
    if (found == std::end(NAMED_ANCHORS)) {
        // Fail must not return, because `found` is past the table here and is read below.
        source.Fail("no such anchor \"" + name + "\"");
    }
    anchors = found->anchors;
}

void Transfer(Archive& archive, Insets& insets) {
    // Top comes second here, where anchors have their lower y.
    const auto [left, top, right, bottom] = ReadFour(archive.Source());
    insets = {left, top, right, bottom};
}

} // namespace Orvane
