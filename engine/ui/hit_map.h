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
        /// The innermost rectangle that clips it, such as a list's viewport (the object itself when it clips), and
        /// the canvas that draws them; null when none.
        const SceneObject* clipper = nullptr;
        const SceneObject* canvas = nullptr;
    };

    void Build(SceneObject& root, CanvasSystem& canvases);

    /// From front to back.
    std::span<const Area> Areas() const { return _areas; }
    /// What a tap there reaches. Nothing, where a picture that the canvas draws later covers a clipped area, such as
    /// a title over the top of a list: what scrolled under it is out of sight, so it is out of reach too.
    const Area* At(Vector2 screenPoint) const;

private:
    void Collect(SceneObject& object, Area inherited);
    bool IsCovered(const Area& area, Vector2 screenPoint) const;

    std::vector<Area> _areas;
    /// What each canvas draws in front of the clipped areas that come before it.
    std::vector<Area> _covers;
    int _visited = 0;
    Transform _worldView;
    Rect _screen;
};

/// The upright screen bounds of an object's local rectangle.
Rect ScreenBounds(const Transform& view, const SceneObject& object, const Rect& rect);

} // namespace Orvane
