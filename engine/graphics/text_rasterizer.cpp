/*
 * Turns an arranged text into a bitmap by sampling each glyph's distance field at every pixel it
 * may touch. RasterizeText first makes a stamp of each glyph and unites their areas, which gives
 * the bitmap its size. It then gathers letters and outlines in two bitmaps of that size and
 * finally lays the letters over the outlines.
 */
#include "engine/graphics/text_rasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/font.h"
#include "engine/graphics/text_layout.h"

namespace Orvane {
namespace {

/// What runs further than this from its box is cut off.
constexpr PixelRect LARGEST_AREA{-2048, -2048, 4096 + 2048, 4096 + 2048};

/// A glyph in screen pixels.
struct Stamp {
    // Borrowed from the font until all glyphs are drawn, so fetching later shapes must not move
    // it.
    const DistanceField* shape = nullptr;
    Vector2 pen;
    float size = 0;
    float outline = 0;
    Pixel color;
    PixelRect area;
};

Stamp MakeStamp(const PlacedGlyph& glyph, Font& font, Color color, float outline, float scale) {
    const DistanceField& shape = font.Shape(glyph.character);
    // A baseline between two rows of pixels would blur every letter.
    const Vector2 pen{glyph.pen.x * scale, std::round(glyph.pen.y * scale)};
    const float size = glyph.size * scale;
    outline = std::min(outline * scale, DistanceField::REACH * size);
    // The part of the field's margin that neither the outline nor one pixel of soft edge needs.
    // With a reach of 8 pixels and an outline of 3, 4 pixels are trimmed from each side.
    const float unused = DistanceField::REACH * size - outline - 1;
    const int left = static_cast<int>(std::floor(pen.x + shape.Left() * size + unused));
    const int top = static_cast<int>(std::floor(pen.y + shape.Top() * size + unused));
    const int right = static_cast<int>(std::ceil(pen.x + shape.Right() * size - unused));
    const int bottom = static_cast<int>(std::ceil(pen.y + shape.Bottom() * size - unused));
    const PixelRect area = PixelRect{left, top, right - left, bottom - top}.Intersection(LARGEST_AREA);
    return {&shape, pen, size, outline, Pixel::From(glyph.color.value_or(color)), area};
}

std::uint8_t Coverage(float distance) {
    // The distance is in pixels and negative inside the letter: -0.5 gives 255, 0 gives 127 and
    // 0.5 gives 0.
    return static_cast<std::uint8_t>(std::clamp(0.5f - distance, 0.0f, 1.0f) * 255);
}

/// `above` laid over `below`.
Pixel Blend(Pixel above, Pixel below) {
    // Colours are not premultiplied, so they are weighted by alpha and divided by the sum. Alpha
    // 128 over an opaque pixel gives 127 showing and 255 in all. The sum must not be 0, which the
    // caller ensures by skipping clear letters.
    const int showing = below.a * (255 - above.a) / 255;
    const int alpha = above.a + showing;
    const auto mix = [&](int top, int bottom) {
        return static_cast<std::uint8_t>((top * above.a + bottom * showing) / alpha);
    };
    return {mix(above.r, below.r), mix(above.g, below.g), mix(above.b, below.b), static_cast<std::uint8_t>(alpha)};
}

} // namespace

TextImage RasterizeText(const TextLayout& text, Font& font, Color color, float scale) {
    const float outline = text.Outline(font);
    std::vector<Stamp> stamps;
    PixelRect area;
    for (const PlacedGlyph& glyph : text.Glyphs(font)) {
        const Stamp stamp = MakeStamp(glyph, font, color, outline, scale);
        if (!stamp.area.IsEmpty()) {
            area = stamps.empty() ? stamp.area : area.Union(stamp.area);
            stamps.push_back(stamp);
        }
    }

    // Letters and outlines are gathered apart, so that no outline covers the letter before it.
    const Pixel outlineColor = Pixel::From(outline > 0 ? text.Style().outlineColor : color);
    // The colour is filled in at alpha 0, so outlines need to write only alpha, and clear pixels
    // beside an edge hold no foreign colour.
    Bitmap image(area.width, area.height, {outlineColor.r, outlineColor.g, outlineColor.b, 0});
    Bitmap letters(area.width, area.height);
    for (const Stamp& stamp : stamps) {
        const float emsPerPixel = 1 / stamp.size;
        for (int y = stamp.area.y; y < stamp.area.Bottom(); ++y) {
            for (int x = stamp.area.x; x < stamp.area.Right(); ++x) {
                const float distance = stamp.size * stamp.shape->DistanceAt((x + 0.5f - stamp.pen.x) * emsPerPixel,
                                                                            (y + 0.5f - stamp.pen.y) * emsPerPixel);
                // From here on both the letter's coverage and the outline's are 0.
                if (distance >= stamp.outline + 0.5f) {
                    continue;
                }
                const auto alpha = static_cast<std::uint8_t>(Coverage(distance) * stamp.color.a / 255);
                // Where glyphs overlap, the stronger one wins instead of adding up, so joints do
                // not grow darker.
                if (Pixel& letter = letters.At(x - area.x, y - area.y); alpha > letter.a) {
                    letter = {stamp.color.r, stamp.color.g, stamp.color.b, alpha};
                }
                if (outline > 0) {
                    std::uint8_t& rim = image.At(x - area.x, y - area.y).a;
                    rim = std::max<std::uint8_t>(rim, Coverage(distance - stamp.outline) * outlineColor.a / 255);
                }
            }
        }
    }
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        if (letters.pixels[i].a > 0) {
            image.pixels[i] = Blend(letters.pixels[i], image.pixels[i]);
        }
    }
    return {std::move(image), area};
}

} // namespace Orvane
