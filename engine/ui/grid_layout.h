#pragma once

#include "engine/ui/layout_group.h"

namespace Orvane {

/// Puts its children into cells of one size, row by row.
class GridLayout final : public LayoutGroup {
public:
    GridLayout() : LayoutGroup({0.5f, 1.0f}) {}

    float PreferredWidth(Cells cells) override;
    float PreferredHeight(Cells cells, float width) override;
    void Arrange(Cells cells, const Rect& area) override;

private:
    void Configure(const JsonView& settings) override;

    int ColumnsWithin(float width) const;
    float Extent(int axis, int cellCount) const;

    Vector2 _cellSize{100.0f};
    /// With 0, as many as fit.
    int _columns = 0;
    bool _centersLastRow = false;
};

} // namespace Orvane
