#pragma once

#include "engine/graphics/sorting.h"
#include "game/pellory.h"

namespace Pellory {

/// Where something stood in the drawing order before the tutorial lifted it.
class SpriteRendererLayerData {
public:
    SpriteRendererLayerData(ESortingLayer sortingLayer, int orderInLayer)
        : _sortingLayer(sortingLayer), _orderInLayer(orderInLayer) {}

    ESortingLayer SortingLayer() const { return _sortingLayer; }
    int OrderInLayer() const { return _orderInLayer; }

private:
    ESortingLayer _sortingLayer;
    int _orderInLayer;
};

} // namespace Pellory
