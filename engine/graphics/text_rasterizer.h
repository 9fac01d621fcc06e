#pragma once

#include "engine/base/color.h"
#include "engine/graphics/bitmap.h"

namespace Orvane {

class Font;
class TextLayout;

/// A text as pixels, and where they lie from the top left corner of its box.
struct TextImage {
    Bitmap bitmap;
    PixelRect area;
};

/// `scale` is in screen pixels a canvas pixel.
TextImage RasterizeText(const TextLayout& text, Font& font, Color color, float scale);

} // namespace Orvane
