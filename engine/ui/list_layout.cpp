/*
 * Measures the children into _sizes, then lines them up along _axis, 0 for a row and 1 for a
 * column. Widths come first, because a child's height can depend on its width. A row therefore
 * shares out its room before heights are measured, while a column does so afterwards, and only in
 * Arrange, where the height is known. _sizes is scratch space, refilled by each measuring pass and
 * parallel to the cells.
 */
#include "engine/ui/list_layout.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace Orvane {

float ListLayout::PreferredWidth(Cells cells) {
    _sizes.clear();
    for (RectTransform* cell : cells) {
        // Margins count across the list only; along it Arrange ignores them and spacing alone
        // parts the children.
        _sizes.emplace_back(cell->WantedWidth() + (_axis == 1 ? cell->Margin().Total().x : 0.0f), 0.0f);
    }
    return Extent(0) + Padding().Total().x;
}

float ListLayout::PreferredHeight(Cells cells, float width) {
    MeasureWidths(cells, width - Padding().Total().x);
    MeasureHeights(cells);
    return Extent(1) + Padding().Total().y;
}

void ListLayout::Arrange(Cells cells, const Rect& area) {
    const Rect inner = Padding().Shrink(area);
    MeasureWidths(cells, inner.Size().x);
    MeasureHeights(cells);
    if (_axis == 1) {
        Distribute(cells, inner.Size().y);
    }

    const int across = 1 - _axis;
    const float extent = Extent(_axis);
    // Room left over is split by the alignment: with 300 inside, an extent of 200 and an alignment
    // of 0.5, the list starts 50 in.
    const float start = inner.min[_axis] + (inner.Size()[_axis] - extent) * Alignment()[_axis];
    float used = 0.0f;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Rect lane = cells[i]->Margin().Shrink(inner);
        Vector2 size = _sizes[i];
        if (cells[i]->GetAnchors().Stretches(across)) {
            size[across] = lane.Size()[across];
        }
        Vector2 corner = lane.min + (lane.Size() - size) * Alignment();
        // A column counts down from its top end: with start 0 and extent 100, a first child 30
        // high gets its lower edge at 70.
        corner[_axis] = _axis == 0 ? start + used : start + extent - used - size.y;
        used += size[_axis] + Spacing()[_axis];
        cells[i]->PlaceInCell({corner, corner + size});
    }
}

void ListLayout::MeasureWidths(Cells cells, float room) {
    _sizes.clear();
    for (RectTransform* cell : cells) {
        const float lane = room - cell->Margin().Total().x;
        float width = _axis == 1 && cell->GetAnchors().Stretches(0) ? lane : cell->WantedWidth();
        // A child that fits its content may not be wider than its lane; its height is then
        // measured at the narrower width.
        if (_axis == 1 && cell->FitsContent(0)) {
            width = std::min(width, lane);
        }
        _sizes.emplace_back(width, 0.0f);
    }
    if (_axis == 0) {
        Distribute(cells, room);
    }
}

void ListLayout::MeasureHeights(Cells cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        _sizes[i].y = cells[i]->WantedHeight(_sizes[i].x);
    }
}

void ListLayout::Distribute(Cells cells, float room) {
    // A growing child starts from its given size alone, so that equal shares come out equal whatever they hold.
    float shares = 0.0f;
    float yielding = 0.0f;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        shares += cells[i]->Grow();
        if (cells[i]->FitsContent(_axis)) {
            _sizes[i][_axis] = cells[i]->Grow() > 0.0f ? 0.0f : _sizes[i][_axis];
            yielding += _sizes[i][_axis];
        }
    }
    // Extent includes the spacing, so the gaps are already paid for.
    const float spare = room - Extent(_axis);
    // With 100 to spare, children that grow by 1 and 3 gain 25 and 75. With 30 missing, yielding
    // children of 60 and 40 are scaled by 0.7, to 42 and 28. The clamp keeps sizes from turning
    // negative when more is missing than they hold.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (spare > 0.0f && shares > 0.0f) {
            _sizes[i][_axis] += spare * cells[i]->Grow() / shares;
        } else if (spare < 0.0f && yielding > 0.0f && cells[i]->FitsContent(_axis)) {
            _sizes[i][_axis] *= std::max(0.0f, 1.0f + spare / yielding);
        }
    }
}

float ListLayout::Extent(int axis) const {
    float extent = 0.0f;
    for (const Vector2& size : _sizes) {
        extent = axis == _axis ? extent + size[axis] + Spacing()[axis] : std::max(extent, size[axis]);
    }
    // The loop adds a gap after each child, so the last is taken off: three of 10 with spacing 5
    // make 45, then 40. An empty list has no gap to remove.
    return axis == _axis && !_sizes.empty() ? extent - Spacing()[axis] : extent;
}

} // namespace Orvane
