/*
 * Turns a glyph's coverage into a grid of signed distances and reads it at any point. The
 * constructor takes the inked part plus a margin and seeds two grids, one with squared distances
 * to the ink and one to the paper around it. SpreadSquaredDistances extends both over all cells,
 * and the difference of their roots is stored as 16-bit fixed point. DistanceAt blends four stored
 * cells and converts to ems.
 */
#include "engine/graphics/distance_field.h"

#include <algorithm>
#include <cmath>

namespace Orvane {
namespace {

constexpr float FAR = 1e6f;
constexpr float STEPS_PER_PIXEL = 64;

/// Felzenszwalb and Huttenlocher's transform: each cell becomes the least of (value + squared distance) over the grid.
void SpreadSquaredDistances(std::vector<float>& grid, int width, int height) {
    // The lower envelope of one parabola a cell: where each is rooted, its value there, and where it takes over.
    const int longest = std::max(width, height);
    std::vector<float> roots(longest), values(longest), starts(longest);

    // Builds the envelope from left to right, then walks along it to overwrite the cells. A line
    // holding only FAR leaves `last` at -1 and stays as it is.
    const auto spreadLine = [&](float* cells, int stride, int count) {
        int last = -1;
        for (int i = 0; i < count; ++i) {
            const float value = cells[i * stride];
            if (value >= FAR) {
                continue;
            }
            const auto root = static_cast<float>(i);
            float start = -FAR;
            for (; last >= 0; --last) {
                // Where the new parabola meets the last one kept: roots 0 and 4, both with value
                // 0, meet at 16 / 8 = 2. If that is not beyond the start of the last one, the last
                // one is nowhere lowest and is dropped.
                start = (value - values[last] + root * root - roots[last] * roots[last]) / (2 * (root - roots[last]));
                if (start > starts[last]) {
                    break;
                }
            }
            ++last;
            roots[last] = root;
            values[last] = value;
            starts[last] = start;
        }
        for (int i = 0, nearest = 0; last >= 0 && i < count; ++i) {
            while (nearest < last && starts[nearest + 1] < i) {
                ++nearest;
            }
            const float away = i - roots[nearest];
            cells[i * stride] = values[nearest] + away * away;
        }
    };

    // Squared distances add up across the axes, so columns first and then rows, working on the
    // columns' results, give the distance in the plane.
    for (int x = 0; x < width; ++x) {
        spreadLine(&grid[x], width, height);
    }
    for (int y = 0; y < height; ++y) {
        spreadLine(&grid[y * width], 1, width);
    }
}

} // namespace

DistanceField::DistanceField(const GlyphImage& glyph) {
    const PixelRect ink = glyph.bitmap.VisibleBounds();
    if (ink.IsEmpty()) {
        return;
    }
    const int margin = static_cast<int>(REACH * SCALE) + 2;
    _width = ink.width + 2 * margin;
    _height = ink.height + 2 * margin;
    _penX = glyph.penX - ink.x + margin;
    _baseline = glyph.baseline - ink.y + margin;

    std::vector<float> toInk(_width * _height, FAR);
    std::vector<float> toPaper(_width * _height, 0);
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            const int alpha = glyph.bitmap.At(ink.x + x, ink.y + y).a;
            if (alpha == 0) {
                continue;
            }
            // Partial coverage tells how far from the pixel's centre the edge runs.
            const float edge = 0.5f - alpha / 255.0f;
            const int cell = (y + margin) * _width + x + margin;
            // Alpha 51 gives an edge of 0.3, so 0.09 to the ink and 0 to the paper; alpha 204
            // gives -0.3, so the reverse. Full coverage says nothing about the paper and waits for
            // the spreading.
            toInk[cell] = edge > 0 ? edge * edge : 0;
            toPaper[cell] = alpha == 255 ? FAR : edge < 0 ? edge * edge : 0;
        }
    }
    // There is ink, and the margin is all paper, so both grids have a seed and no cell stays FAR,
    // whose root times 64 would not fit 16 bits.
    SpreadSquaredDistances(toInk, _width, _height);
    SpreadSquaredDistances(toPaper, _width, _height);

    _distances.resize(toInk.size());
    for (std::size_t i = 0; i < toInk.size(); ++i) {
        _distances[i] = static_cast<std::int16_t>((std::sqrt(toInk[i]) - std::sqrt(toPaper[i])) * STEPS_PER_PIXEL);
    }
}

float DistanceField::DistanceAt(float x, float y) const {
    // Distances belong to pixel centres, which lie half a pixel from the corner.
    const float column = x * SCALE + _penX - 0.5f;
    const float row = y * SCALE + _baseline - 0.5f;
    // Blending needs a cell to the right and one below. A blank glyph has no width, so it ends
    // here for any point.
    if (column < 0 || row < 0 || column >= _width - 1 || row >= _height - 1) {
        return FAR;
    }
    const int left = static_cast<int>(column);
    const int top = static_cast<int>(row);
    const std::int16_t* cell = &_distances[top * _width + left];
    const float across = column - left;
    const float upper = cell[0] + (cell[1] - cell[0]) * across;
    const float lower = cell[_width] + (cell[_width + 1] - cell[_width]) * across;
    return (upper + (lower - upper) * (row - top)) * (1 / (STEPS_PER_PIXEL * SCALE));
}

} // namespace Orvane
