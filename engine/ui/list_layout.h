#pragma once

#include <vector>

#include "engine/ui/layout_group.h"

namespace Orvane {

/// Lines its children up along one axis. Spare room goes to those that grow; when room is short, those that fit their
/// content give way.
class ListLayout : public LayoutGroup {
public:
    float PreferredWidth(Cells cells) override;
    float PreferredHeight(Cells cells, float width) override;
    void Arrange(Cells cells, const Rect& area) override;

protected:
    ListLayout(int axis, Vector2 alignment) : LayoutGroup(alignment), _axis(axis) {}

private:
    void MeasureWidths(Cells cells, float room);
    void MeasureHeights(Cells cells);
    void Distribute(Cells cells, float room);
    /// Of the measured children together, along or across the list.
    float Extent(int axis) const;

    int _axis;
    std::vector<Vector2> _sizes;
};

/// A list from left to right.
class RowLayout final : public ListLayout {
public:
    RowLayout() : ListLayout(0, {0.5f, 0.5f}) {}
};

/// A list from top to bottom.
class ColumnLayout final : public ListLayout {
public:
    ColumnLayout() : ListLayout(1, {0.5f, 1.0f}) {}
};

} // namespace Orvane
