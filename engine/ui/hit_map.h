#pragma once

#include <span>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/graphics/sorting.h"

namespace Orvane {

class CanvasSystem;
class SceneObject;

/// Where on the screen things catch the pointer. A snapshot: good until the scene next changes.
class HitMap {
public:
    struct Area {
        bool Contains(Vector2 screenPoint) const;
        /// The upright bounds of what is not clipped away.
        Rect ScreenBounds() const;

        SceneObject* object;
        Transform view;
        Rect rect;
        Rect clip;
        Sorting sorting;
        bool isInterface;
        int treeOrder = 0;
    };

    void Build(SceneObject& root, CanvasSystem& canvases);

    /// From front to back.
    std::span<const Area> Areas() const { return _areas; }
    const Area* At(Vector2 screenPoint) const;

private:
    void Collect(SceneObject& object, Area inherited);

    std::vector<Area> _areas;
    Transform _worldView;
    Rect _screen;
};

/// The upright screen bounds of an object's local rectangle.
Rect ScreenBounds(const Transform& view, const SceneObject& object, const Rect& rect);

} // namespace Orvane
