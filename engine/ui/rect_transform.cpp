/*
 * Works out where interface rectangles lie, on demand rather than at each change. A change that
 * affects layout marks the rectangle and its ancestors dirty; a getter climbs to the root and, if
 * that is dirty, places the tree downwards from there. Place sets the local rectangle, then a
 * layout group arranges its cells and the anchors place the other children. On the way, sizes that
 * fit their content are asked for from below, width before height. A subtree that is not dirty and
 * keeps its local rectangle is skipped.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/engine.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_graphic.h"

namespace Orvane {
namespace {

float Limited(float length, float min, float max) {
    // A max of 0 means no upper limit, and min wins over a smaller max: a length of 50 with min 80
    // and max 60 gives 80.
    return std::max(min, max > 0.0f ? std::min(length, max) : length);
}

} // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    RectTransform* rect = object.GetBehaviour<RectTransform>();
    return rect ? *rect : object.AddBehaviour<RectTransform>();
}

void RectTransform::Configure(const JsonView& settings) {
    if (settings["size"]) {
        // A given size implies centred anchors that do not stretch. This comes before the settings
        // are read, so an explicit anchor still wins.
        _anchors = {Vector2(0.5f), Vector2(0.5f)};
    }
    Archive{settings}("anchor", _anchors)("pivot", _pivot)("size", _size)("minSize", _minSize)("maxSize", _maxSize)(
        "offset", _offset)("margin", _margin)("aspect", _aspectRatio)("grow", _grow)("ignoreLayout", _ignoresLayout)(
        "clip", _clipsChildren)("input", _receivesInput);
    Object().SetLocalPosition(Object().LocalPosition() + _offset);
    MarkDirty();
}

void RectTransform::Awake() {
    OnParentChanged();
    CollectChildren();
}

void RectTransform::OnChildrenChanged() {
    _areChildrenStale = true;
    MarkDirty();
}

void RectTransform::OnParentChanged() {
    // Cleared so that PlaceInCell drops any movement left over from the old parent.
    _isPlaced = false;
    _parent = Object().Parent()->GetBehaviour<RectTransform>();
    if (_parent) {
        _parent->_areChildrenStale = true;
    }
    MarkDirty();
}

Rect RectTransform::LocalRect() {
    RefreshLayout();
    return _rect;
}

Vector2 RectTransform::AnchoredPosition() {
    RefreshLayout();
    // _origin is where layout put the pivot; the rest is what the offset, code or a tween has
    // added.
    return Object().LocalPosition() - _origin;
}

void RectTransform::SetAnchoredPosition(Vector2 offset) {
    RefreshLayout();
    Object().SetLocalPosition(_origin + offset);
}

void RectTransform::SetCanvasPosition(Vector2 point) {
    // A pending layout would later shift the object along with its origin and off the point, so it
    // is settled first.
    RefreshLayout();
    Object().SetPosition(point);
}

void RectTransform::SetOverWorldPoint(Vector2 point) {
    SetCanvasPosition(GetEngine().GetSystem<CanvasSystem>().WorldToCanvas(point));
}

void RectTransform::SetSize(Vector2 size) {
    if (std::exchange(_size, size) != size) {
        MarkDirty();
    }
}

void RectTransform::SetAnchors(const Anchors& anchors) {
    if (std::exchange(_anchors, anchors) != anchors) {
        MarkDirty();
    }
}

void RectTransform::SetAspectRatio(float ratio) {
    _aspectRatio = ratio;
    MarkDirty();
}

void RectTransform::SetRootArea(const Rect& area) {
    if (std::exchange(_rootArea, area) != area) {
        MarkDirty();
    }
}

void RectTransform::MarkDirty() {
    // Goes up to the root, even past ancestors already dirty: RefreshLayout tests only the root's
    // flag, and Place skips a child whose own flag is clear.
    for (RectTransform* rect = this; rect; rect = rect->_parent.Get()) {
        rect->_isDirty = true;
    }
}

void RectTransform::OnContentChanged() {
    const bool isInCell = _parent && _parent->_layout;
    // Content matters only for a side of 0. Stretching anchors overrule it, except in a layout
    // group's cell. A label of fixed size can thus change its text without a new layout.
    const auto follows = [&](int axis) { return FitsContent(axis) && (isInCell || !_anchors.Stretches(axis)); };
    if (follows(0) || follows(1)) {
        MarkDirty();
    }
}

void RectTransform::RefreshLayout() {
    RectTransform* root = this;
    while (RectTransform* parent = root->_parent.Get()) {
        root = parent;
    }
    if (root->_isDirty) {
        root->PlaceInParent(root->_rootArea);
    }
}

void RectTransform::CollectChildren() {
    if (!_areChildrenStale) {
        return;
    }
    _children.clear();
    _cells.clear();
    for (const std::unique_ptr<SceneObject>& object : Object().Children()) {
        RectTransform& child = Of(*object);
        child._parent = this;
        _children.push_back(&child);
        // Inactive children take no cell, and below a layout group they are not placed unless they
        // ignore it.
        if (object->IsActiveSelf() && !child._ignoresLayout) {
            _cells.push_back(&child);
        }
    }
    // Cleared after the loop, since a rectangle added by Of can mark its parent's list stale again
    // through OnParentChanged.
    _areChildrenStale = false;
}

float RectTransform::WantedWidth() {
    // A given size is returned as it is; the minimum and maximum limit only a size taken from the
    // content.
    if (!FitsContent(0)) {
        return _size.x;
    }
    CollectChildren();
    const float width = _layout ? _layout->PreferredWidth(_cells) : _graphic ? _graphic->PreferredWidth() : 0.0f;
    return Limited(width, _minSize.x, _maxSize.x);
}

float RectTransform::WantedHeight(float width) {
    // The ratio overrules both a given height and the limits: at 2, a width of 100 gives a height
    // of 50.
    if (_aspectRatio > 0.0f) {
        return width / _aspectRatio;
    }
    if (!FitsContent(1)) {
        return _size.y;
    }
    CollectChildren();
    const float height = _layout    ? _layout->PreferredHeight(_cells, width)
                         : _graphic ? _graphic->PreferredHeight(width)
                                    : 0.0f;
    return Limited(height, _minSize.y, _maxSize.y);
}

void RectTransform::PlaceInParent(const Rect& parent) {
    // In a parent from 0 to 400, anchors of 0.25 and 0.75 span 100 to 300.
    const Rect anchored{parent.min + parent.Size() * _anchors.min, parent.min + parent.Size() * _anchors.max};
    const Rect inner = _margin.Shrink(anchored);
    Vector2 size;
    size.x = _anchors.Stretches(0) ? Limited(inner.Size().x, _minSize.x, _maxSize.x) : WantedWidth();
    size.y = _anchors.Stretches(1) && _aspectRatio <= 0.0f ? Limited(inner.Size().y, _minSize.y, _maxSize.y)
                                                           : WantedHeight(size.x);
    Vector2 corner;
    for (const int axis : {0, 1}) {
        // Without a pivot the anchor serves as one, which keeps the object inside: anchored at 1
        // in a parent 400 wide, a width of 100 starts at 300. A stretched side is centred within
        // its margins instead, which shows when a limit makes it shorter.
        const float pinned = _pivot.value_or(_anchors.min)[axis];
        corner[axis] = _anchors.Stretches(axis) ? inner.Center()[axis] - size[axis] * 0.5f
                                                : anchored.min[axis] - size[axis] * pinned;
    }
    Place({corner, corner + size});
}

void RectTransform::PlaceInCell(const Rect& cell) {
    // Wherever a pooled row was last, it starts afresh in a new list.
    if (!_isPlaced) {
        // Place then moves it by the change of origin, so it ends at the new origin plus _offset.
        Object().SetLocalPosition(_origin + _offset);
    }
    Place(cell);
}

void RectTransform::Place(const Rect& rect) {
    // Margins or padding larger than the room can make a side negative; it counts as 0.
    const Vector2 size = glm::max(rect.Size(), Vector2(0.0f));
    const Vector2 origin = rect.min + size * Pivot();
    if (origin != _origin) {
        // Only the difference is applied: if a tween holds the object at 105 and its origin goes
        // from 100 to 120, it ends at 125.
        Object().SetLocalPosition(Object().LocalPosition() - _origin + origin);
        _origin = origin;
    }
    _isPlaced = true;

    // Measured from the pivot, so a rectangle that merely moves stays equal here and its children
    // need no new layout.
    const Rect local{-size * Pivot(), size * (1.0f - Pivot())};
    if (!_isDirty && local == _rect) {
        return;
    }
    _rect = local;
    CollectChildren();
    if (_layout) {
        _layout->Arrange(_cells, _rect);
    }
    for (RectTransform* child : _children) {
        if (!_layout || child->_ignoresLayout) {
            child->PlaceInParent(_rect);
        }
    }
    // Cleared last, because collecting the children can mark this rectangle dirty again.
    _isDirty = false;
}

} // namespace Orvane
