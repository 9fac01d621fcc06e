#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/bitmap.h"

namespace Orvane {

/// Hands out rectangles of a page and takes them back. Rectangles of like height stand side by side on a shelf.
class ShelfPacker {
public:
    ShelfPacker(int width, int height) : _width(width), _shelves{{0, height, {}}} {}

    /// The room that a rectangle of this height takes.
    static int ShelfHeight(int height);

    std::optional<PixelRect> Allocate(int width, int height);
    void Free(const PixelRect& area);
    bool IsEmpty() const { return _shelves.size() == 1 && _shelves.front().taken.empty(); }

private:
    struct Span {
        int left;
        int right;
    };

    /// Shelves cover the page from top to bottom. One with nothing on it is spare room, and may be split.
    struct Shelf {
        int top;
        int height;
        std::vector<Span> taken;
    };

    std::optional<int> TakeFrom(Shelf& shelf, int width) const;

    int _width;
    std::vector<Shelf> _shelves;
};

} // namespace Orvane
