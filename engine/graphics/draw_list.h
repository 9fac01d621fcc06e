#pragma once

#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/graphics/sorting.h"

namespace Orvane {

class IDrawable;
class Painter;
class SceneObject;

/// A frame's drawables, from back to front. Gathering anew each frame keeps it right however the tree has changed.
class DrawList {
public:
    void Gather(const SceneObject& root);
    void Draw(Painter& painter, const Transform& view) const;

private:
    static constexpr int NO_GROUP = -1;

    /// A drawable, or a sorting group when it has none.
    struct Entry {
        /// The `treeIndex` of the group it is part of.
        int group = NO_GROUP;
        Sorting sorting;
        float depth = 0;
        int treeIndex = 0;
        IDrawable* drawable = nullptr;
        const SceneObject* object = nullptr;
        std::optional<Transform> view;
    };

    struct Scope {
        int group = NO_GROUP;
        ESortingLayer layer = ESortingLayer::Default;
        std::optional<Transform> view;
    };

    void Visit(const SceneObject& object, Scope scope);
    const Entry& Add(const SceneObject& object, IDrawable* drawable, Sorting sorting, Scope scope);
    void DrawGroup(Painter& painter, int group, const Transform& view) const;

    std::vector<Entry> _entries;
};

} // namespace Orvane
