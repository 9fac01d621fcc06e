#pragma once

#include "engine/graphics/bitmap.h"

namespace Orvane {

/// A glyph's coverage (in the alpha channel) and where the pen stands on the baseline within it.
struct GlyphImage {
    Bitmap bitmap;
    int penX = 0;
    int baseline = 0;
};

/// The font files. Lengths are in ems.
class ITypeface {
public:
    /// The size at which glyphs are drawn.
    static constexpr int PIXELS_PER_EM = 96;

    virtual ~ITypeface() = default;

    virtual float Advance(char32_t character) = 0;
    virtual float Kerning(char32_t left, char32_t right) = 0;
    virtual GlyphImage DrawGlyph(char32_t character) = 0;
};

} // namespace Orvane
