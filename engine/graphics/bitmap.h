#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"

namespace Orvane {

/// Eight bits a channel, alpha not premultiplied.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    bool operator==(const Pixel&) const = default;
};

/// Whole pixels, from the top left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    PixelRect Intersection(const PixelRect& other) const;
    PixelRect Union(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

/// A picture in memory, top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {});

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    Pixel At(int x, int y) const { return pixels[y * width + x]; }

    /// The smallest rectangle holding every pixel that is not fully transparent.
    PixelRect VisibleBounds() const;
    bool IsOpaque() const;
    Bitmap Cropped(const PixelRect& area) const;
    void Desaturate();
    /// Gives transparent pixels along an edge the edge's colour, so that filtering leaves no dark fringe.
    void BleedEdges();

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace Orvane
