#pragma once

#include <optional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/anchors.h"

namespace Orvane {

class Canvas;
class LayoutGroup;
class UiGraphic;

/// The rectangle of an interface object, in canvas pixels. Every object below a canvas has one; where the template
/// gives none it fills its parent.
///
/// Layout moves the object only by as much as its place has moved, so code and tweens may move it as well.
class RectTransform final : public Behaviour {
public:
    /// Adds one if the object has none.
    static RectTransform& Of(SceneObject& object);

    /// These bring the layout up to date first.
    Vector2 Size() { return LocalRect().Size(); }
    Rect LocalRect();
    /// How far the object is from where its anchors put it.
    Vector2 AnchoredPosition();
    void SetAnchoredPosition(Vector2 offset);
    /// Puts the pivot on a point of the canvas.
    void SetCanvasPosition(Vector2 point);
    /// Puts the pivot over a point of the world, as the camera sees it now.
    void SetOverWorldPoint(Vector2 point);

    /// A side of 0 fits the content. A side that the anchors stretch is ignored.
    void SetSize(Vector2 size);
    void SetWidth(float width) { SetSize({width, _size.y}); }
    void SetHeight(float height) { SetSize({_size.x, height}); }
    const Anchors& GetAnchors() const { return _anchors; }
    void SetAnchors(const Anchors& anchors);
    /// Width over height; when not 0 it decides the height.
    float AspectRatio() const { return _aspectRatio; }
    void SetAspectRatio(float ratio);

    bool ClipsChildren() const { return _clipsChildren; }
    void SetClipsChildren(bool clips) { _clipsChildren = clips; }
    /// Off, the pointer passes through this object and all below it.
    bool ReceivesInput() const { return _receivesInput; }
    void SetReceivesInput(bool receives) { _receivesInput = receives; }
    /// Scales the drawing about its centre and leaves the touchable area alone.
    void SetDrawScale(float scale) { _drawScale = scale; }

    /// Lays out whatever has changed in the tree this rectangle belongs to.
    void RefreshLayout();

    // For layout groups.
    float WantedWidth();
    float WantedHeight(float width);
    bool FitsContent(int axis) const { return _size[axis] <= 0.0f; }
    /// Its share of the room left over in a row or column.
    float Grow() const { return _grow; }
    const Insets& Margin() const { return _margin; }
    void PlaceInCell(const Rect& cell);

private:
    friend class Canvas;
    friend class LayoutGroup;
    friend class UiGraphic;

    void Configure(const JsonView& settings) override;
    void Awake() override;
    void OnChildrenChanged() override;
    void OnParentChanged() override;

    void MarkDirty();
    void OnContentChanged();
    void SetRootArea(const Rect& area);
    void CollectChildren();
    void PlaceInParent(const Rect& parent);
    void Place(const Rect& rect);
    Vector2 Pivot() const { return _pivot.value_or(Vector2(0.5f)); }

    Anchors _anchors;
    std::optional<Vector2> _pivot;
    Vector2 _size{0.0f};
    Vector2 _minSize{0.0f};
    Vector2 _maxSize{0.0f};
    Vector2 _offset{0.0f};
    Insets _margin;
    float _aspectRatio = 0.0f;
    float _grow = 0.0f;
    float _drawScale = 1.0f;
    bool _ignoresLayout = false;
    bool _clipsChildren = false;
    bool _receivesInput = true;

    Handle<RectTransform> _parent;
    Handle<UiGraphic> _graphic;
    Handle<LayoutGroup> _layout;
    Handle<Canvas> _canvas;
    std::vector<RectTransform*> _children;
    /// The children that the layout group places.
    std::vector<RectTransform*> _cells;

    Rect _rootArea;
    Rect _rect;
    /// Where layout last put the pivot.
    Vector2 _origin{0.0f};
    bool _isPlaced = false;
    bool _isDirty = true;
    bool _areChildrenStale = true;
};

} // namespace Orvane
