/*
 * Pixel and rectangle arithmetic for pictures held as one array, row after row. VisibleBounds
 * gives the part worth keeping as a PixelRect, which Cropped can copy out. Desaturate and
 * BleedEdges work in place and leave every alpha as it was.
 */
#include "engine/graphics/bitmap.h"

#include <algorithm>

namespace Orvane {

Pixel Pixel::From(Color color) {
    const auto toByte = [](float value) {
        // Adding 0.5 rounds to the nearest step instead of down: 0.5 gives 127.5 + 0.5 = 128.
        return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
    };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

// An empty rectangle still counts with its corner: {0, 0, 0, 0} joined with {5, 5, 2, 2} gives {0,
// 0, 7, 7}.
PixelRect PixelRect::Union(const PixelRect& other) const {
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(Right(), other.Right()) - left, std::max(Bottom(), other.Bottom()) - top};
}

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    // Rectangles that lie apart would get a negative size; it is raised to 0, so IsEmpty holds.
    return {left, top, std::max(0, std::min(Right(), other.Right()) - left),
            std::max(0, std::min(Bottom(), other.Bottom()) - top)};
}

Bitmap::Bitmap(int columns, int rows, Pixel fill)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

PixelRect Bitmap::VisibleBounds() const {
    // The bounds start inside out, so the first visible row sets them all. `right` stays 0 only if
    // no pixel is visible.
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        const Pixel* row = pixels.data() + y * width;
        int first = 0;
        while (first < width && row[first].a == 0) {
            ++first;
        }
        if (first == width) {
            continue;
        }
        int end = width;
        // Needs no bounds check: the pixel at `first` is visible and stops the scan at the latest.
        // `end` is one past the last visible pixel.
        while (row[end - 1].a == 0) {
            --end;
        }
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return right == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

// Rows are copied unchecked, so the area must lie within the bitmap.
Bitmap Bitmap::Cropped(const PixelRect& area) const {
    Bitmap cropped(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        std::copy_n(pixels.data() + (area.y + y) * width + area.x, area.width, &cropped.At(0, y));
    }
    return cropped;
}

void Bitmap::Desaturate() {
    for (Pixel& pixel : pixels) {
        // The weights add up to 256, so the shift divides by their sum and white stays 255.
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
    }
}

void Bitmap::BleedEdges() {
    for (int y = 0; y < height; ++y) {
        const Pixel* row = pixels.data() + y * width;
        for (int x = 0; x < width; ++x) {
            const Pixel pixel = row[x];
            // An edge is where the alpha changes; skipping the rest leaves out nearly the whole picture.
            const bool isEdge = (x > 0 && row[x - 1].a != pixel.a) || (x + 1 < width && row[x + 1].a != pixel.a);
            if (pixel.a == 0 || !isEdge) {
                continue;
            }
            for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, height - 1); ++nearY) {
                for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, width - 1); ++nearX) {
                    if (Pixel& neighbour = At(nearX, nearY); neighbour.a == 0) {
                        // With its alpha still 0, a filled pixel looks the same and is never taken
                        // as a source itself. Where several edge pixels touch it, the last one
                        // visited gives the colour.
                        neighbour = {pixel.r, pixel.g, pixel.b, 0};
                    }
                }
            }
        }
    }
}

} // namespace Orvane
