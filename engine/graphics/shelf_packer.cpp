/*
 * Packs rectangles into horizontal shelves, preferring a gap on a shelf already in use and
 * otherwise cutting a new shelf from spare room. Shelves stay ordered from top to bottom without
 * gaps, and a shelf's top identifies it when an area is given back. Free joins neighbouring spare
 * shelves, so a page with nothing on it is again the single shelf that IsEmpty looks for.
 */
#include "engine/graphics/shelf_packer.h"

#include <algorithm>

namespace Orvane {
namespace {

constexpr int HEIGHT_STEP = 8;

} // namespace

int ShelfPacker::ShelfHeight(int height) {
    // Rounds up to a whole step: 17 becomes 24.
    return (height + HEIGHT_STEP - 1) / HEIGHT_STEP * HEIGHT_STEP;
}

std::optional<PixelRect> ShelfPacker::Allocate(int width, int height) {
    const int shelfHeight = ShelfHeight(height);
    for (Shelf& shelf : _shelves) {
        // The upper limit keeps low rectangles off tall shelves: a height of 17 accepts shelves up
        // to 36.
        if (!shelf.taken.empty() && shelf.height >= height && shelf.height <= shelfHeight * 3 / 2) {
            if (const std::optional<int> left = TakeFrom(shelf, width)) {
                return PixelRect{*left, shelf.top, width, height};
            }
        }
    }
    const auto spare = std::ranges::find_if(
        _shelves, [&](const Shelf& shelf) { return shelf.taken.empty() && shelf.height >= shelfHeight; });
    if (spare == _shelves.end() || width > _width) {
        return std::nullopt;
    }
    // Computed before `*spare` is overwritten, and `area` likewise before the insertion, which
    // invalidates the iterator.
    const Shelf rest{spare->top + shelfHeight, spare->height - shelfHeight, {}};
    const PixelRect area{0, spare->top, width, height};
    *spare = {area.y, shelfHeight, {{0, width}}};
    if (rest.height > 0) {
        _shelves.insert(spare + 1, rest);
    }
    return area;
}

// The area must come from Allocate and still be taken, because its top and left are looked up as
// they are.
void ShelfPacker::Free(const PixelRect& area) {
    std::erase_if(std::ranges::find(_shelves, area.y, &Shelf::top)->taken,
                  [&](Span span) { return span.left == area.x; });
    // Going upwards lets a run of spare shelves collapse in one pass, and erasing does not shift
    // the indices still to be visited.
    for (std::size_t i = _shelves.size() - 1; i > 0; --i) {
        if (_shelves[i].taken.empty() && _shelves[i - 1].taken.empty()) {
            _shelves[i - 1].height += _shelves[i].height;
            _shelves.erase(_shelves.begin() + i);
        }
    }
}

// Takes the leftmost gap that fits. With 0–10 and 14–30 taken, a width of 4 goes to 10 and a width
// of 5 to 30. Inserting at `next` keeps the spans sorted, which this walk relies on.
std::optional<int> ShelfPacker::TakeFrom(Shelf& shelf, int width) const {
    int left = 0;
    auto next = shelf.taken.begin();
    for (; next != shelf.taken.end() && next->left - left < width; ++next) {
        left = next->right;
    }
    if (left + width > _width) {
        return std::nullopt;
    }
    shelf.taken.insert(next, {left, left + width});
    return left;
}

} // namespace Orvane
