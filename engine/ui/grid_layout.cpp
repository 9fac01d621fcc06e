/*
 * Measures and places cells of equal size, left to right and top to bottom. Measuring and
 * arranging share the same column and extent sums, so a given width leads to the same rows in
 * both.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace Orvane {
namespace {

// Rounds up: 7 cells in 3 columns need (7 + 2) / 3 = 3 rows, and no cells need none. `columns`
// must be at least 1.
int RowsFor(LayoutGroup::Cells cells, int columns) {
    return (static_cast<int>(cells.size()) + columns - 1) / columns;
}

} // namespace

void GridLayout::Configure(const JsonView& settings) {
    LayoutGroup::Configure(settings);
    _cellSize = settings.Get<Vector2>("cell");
    settings.Read("columns", _columns);
    settings.Read("centerLastRow", _centersLastRow);
}

float GridLayout::PreferredWidth(Cells cells) {
    // Without a fixed column count, the wish is for all cells in one row.
    return Extent(0, _columns > 0 ? _columns : static_cast<int>(cells.size())) + Padding().Total().x;
}

float GridLayout::PreferredHeight(Cells cells, float width) {
    return Extent(1, RowsFor(cells, ColumnsWithin(width))) + Padding().Total().y;
}

void GridLayout::Arrange(Cells cells, const Rect& area) {
    const Rect inner = Padding().Shrink(area);
    const int count = static_cast<int>(cells.size());
    const int columns = ColumnsWithin(area.Size().x);
    const Vector2 block{Extent(0, columns), Extent(1, RowsFor(cells, columns))};
    // Alignment shares out the spare room. The last term climbs from the bottom of the block to
    // the lower corner of the top row, since y grows upwards.
    const Vector2 origin = inner.min + (inner.Size() - block) * Alignment() + Vector2(0.0f, block.y - _cellSize.y);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        Vector2 corner = origin + (_cellSize + Spacing()) * Vector2(i % columns, -row);
        if (_centersLastRow) {
            // Full rows shift by 0. With 7 cells of 100, spacing 10 and 3 columns, the last row
            // holds one and shifts by (320 - 100) / 2 = 110.
            corner.x += (block.x - Extent(0, std::min(columns, count - row * columns))) * 0.5f;
        }
        cells[static_cast<std::size_t>(i)]->PlaceInCell({corner, corner + _cellSize});
    }
}

int GridLayout::ColumnsWithin(float width) const {
    // One spacing is added because n cells have n - 1 gaps: (320 + 10 + 0.5) / 110 gives 3. The
    // half pixel keeps a rounding error in the width from costing a column.
    const float fitting = (width - Padding().Total().x + Spacing().x + 0.5f) / (_cellSize.x + Spacing().x);
    return _columns > 0 ? _columns : std::max(1, static_cast<int>(fitting));
}

float GridLayout::Extent(int axis, int cellCount) const {
    return cellCount > 0 ? static_cast<float>(cellCount) * (_cellSize + Spacing())[axis] - Spacing()[axis] : 0.0f;
}

} // namespace Orvane
