/*
 * Flattens the scene tree into one sorted vector and paints it from back to front. Gather fills
 * the vector by a depth-first walk and sorts it. Draw then paints the entries that have no group,
 * and DrawGroup calls itself at an entry that stands for a sorting group, which puts that group's
 * members in its place. The entries keep raw pointers into the tree, so what they point to must
 * still exist when Draw runs.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/graphics/i_drawable.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/screen_quad.h"
#include "engine/graphics/sorting_group.h"

namespace Orvane {
namespace {

/// Shifts the view by less than a pixel, so that `point` lands on a pixel's corner. Things that move together then
/// round to whole pixels together, instead of trembling against each other.
Transform SnappedAt(Transform view, Vector2 point) {
    const Vector2 onScreen = view.Apply(point);
    // With `point` at x 10.3 and the nearest pixel at 10, the view moves by -0.3.
    view.position += NearestPixel(onScreen) - onScreen;
    return view;
}

} // namespace

void DrawList::Gather(const SceneObject& root) {
    _entries.clear();
    Visit(root, {});
    // The group must stay the first key, because DrawGroup searches by it. The tree index is
    // unique, so equals keep tree order though this sort is not stable.
    std::ranges::sort(_entries, [](const Entry& a, const Entry& b) {
        return std::tie(a.group, a.sorting, a.depth, a.treeIndex) < std::tie(b.group, b.sorting, b.depth, b.treeIndex);
    });
}

void DrawList::Draw(Painter& painter, const Transform& view) const {
    DrawGroup(painter, NO_GROUP, SnappedAt(view, {0, 0}));
}

void DrawList::Visit(const SceneObject& object, Scope scope) {
    if (const auto* group = object.GetBehaviour<SortingGroup>(); group && group->IsRunning()) {
        // The reference points into the vector, so it must be read before the next Add, which may
        // move the entries.
        const Entry& entry = Add(object, nullptr, group->DrawOrder(), scope);
        scope = {entry.treeIndex, entry.sorting.layer, scope.view};
    }
    for (const std::unique_ptr<Behaviour>& behaviour : object.Behaviours()) {
        if (auto* drawable = dynamic_cast<IDrawable*>(behaviour.get()); drawable && behaviour->IsRunning()) {
            if (const std::optional<Transform> view = drawable->OwnView()) {
                // The view holds for this behaviour, the later ones of this object and its
                // children. Siblings keep theirs, since the scope is passed by value.
                scope.view = view;
            }
            Add(object, drawable, drawable->DrawOrder(), scope);
        }
    }
    for (const std::unique_ptr<SceneObject>& child : object.Children()) {
        if (child->IsActiveSelf()) {
            Visit(*child, scope);
        }
    }
}

const DrawList::Entry& DrawList::Add(const SceneObject& object, IDrawable* drawable, Sorting sorting, Scope scope) {
    Entry entry{NO_GROUP, sorting, 0, static_cast<int>(_entries.size()), drawable, &object, scope.view};
    // A member on a foreign layer other than Default leaves the group and is sorted among the
    // ungrouped entries.
    if (scope.group != NO_GROUP && (sorting.layer == scope.layer || sorting.layer == ESortingLayer::Default)) {
        entry.group = scope.group;
        entry.sorting.layer = scope.layer;
    } else {
        // A position that is not a number would break the sort.
        const float height = object.Position().y;
        // Local y points up: heights 2 and -1 give depths -2 and 1, so the lower thing is drawn
        // later, in front.
        entry.depth = (!drawable || drawable->IsSortedByHeight()) && !std::isnan(height) ? -height : -INFINITY;
    }
    return _entries.emplace_back(entry);
}

void DrawList::DrawGroup(Painter& painter, int group, const Transform& view) const {
    for (const Entry& entry : std::ranges::equal_range(_entries, group, {}, &Entry::group)) {
        if (!entry.drawable) {
            // A group's members have higher tree indices than the group itself, so this recursion
            // ends.
            DrawGroup(painter, entry.treeIndex, SnappedAt(view, entry.object->Position()));
        } else {
            painter.SetView(entry.view.value_or(view));
            entry.drawable->Draw(painter);
        }
    }
}

} // namespace Orvane
