#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/i_typeface.h"

namespace Orvane {

/// How far each point around a glyph is from its edge. One field gives the glyph at any size and any fraction of a
/// pixel, with a round outline of any width.
class DistanceField {
public:
    /// How far outside the glyph distances are known, in ems; the widest outline.
    static constexpr float REACH = 0.22f;

    explicit DistanceField(const GlyphImage& glyph);

    /// The field's extent in ems from the pen, y down. Empty for a blank glyph.
    float Left() const { return -_penX / SCALE; }
    float Top() const { return -_baseline / SCALE; }
    float Right() const { return (_width - _penX) / SCALE; }
    float Bottom() const { return (_height - _baseline) / SCALE; }

    /// In ems, negative inside the glyph.
    float DistanceAt(float x, float y) const;

private:
    static constexpr float SCALE = ITypeface::PIXELS_PER_EM;

    int _width = 0;
    int _height = 0;
    int _penX = 0;
    int _baseline = 0;
    std::vector<std::int16_t> _distances;
};

} // namespace Orvane
