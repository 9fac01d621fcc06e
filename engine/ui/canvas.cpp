/*
 * Lays out a tree of interface rectangles and draws it, parents before children. An enabled canvas
 * is listed with the canvas system, which refreshes its layout; Draw refreshes it once more before
 * walking the tree. Awake has to come first, as the other steps use the system and rectangle it
 * finds.
 */
#include "engine/ui/canvas.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/ui_graphic.h"

namespace Orvane {

void Canvas::Configure(const JsonView& settings) {
    _sorting.Read(settings);
    settings.Read("world", _isInWorld);
}

void Canvas::Awake() {
    _system = &GetEngine().GetSystem<CanvasSystem>();
    _rect = &RectTransform::Of(Object());
    _rect->_canvas = this;
    _rect->SetRootArea(_isInWorld ? Rect() : _system->Area());
}

void Canvas::OnEnable() {
    _system->_canvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(_system->_canvases, this);
}

// One world canvas among itself and its ancestors is enough, so a nested canvas shares the space
// of the outer one.
bool Canvas::IsInWorld() const {
    for (const RectTransform* rect = _rect; rect; rect = rect->_parent.Get()) {
        if (rect->_canvas && rect->_canvas->_isInWorld) {
            return true;
        }
    }
    return false;
}

Transform Canvas::View() const {
    return IsInWorld() ? _system->WorldCamera().View() : _system->View();
}

void Canvas::RefreshLayout() {
    // Only a topmost screen canvas takes its area anew, which lets it follow a resized window.
    if (!_isInWorld && !_rect->_parent) {
        _rect->SetRootArea(_system->Area());
    }
    _rect->RefreshLayout();
}

void Canvas::Draw(Painter& painter) {
    RefreshLayout();
    DrawTree(painter, *_rect);
}

void Canvas::DrawTree(Painter& painter, const RectTransform& rect) {
    const SceneObject& object = rect.Object();
    // Leaves out the whole subtree, not just this object.
    if (object.WorldOpacity() <= 0.0f) {
        return;
    }
    const Transform view = painter.View();
    if (rect._drawScale != 1.0f) {
        const Vector2 center = object.World().Apply(rect._rect.Center());
        // Scales about the center: at x = 100 and scale 0.92 the shift is 8, and 8 + 92 is 100
        // again. The children are drawn under this view too.
        painter.SetView(view.Compose({center * (1.0f - rect._drawScale), 0.0f, Vector2(rect._drawScale)}));
    }
    if (UiGraphic* graphic = rect._graphic.Get(); graphic && graphic->IsEnabled()) {
        graphic->Draw(painter, rect._rect);
    }
    // Pushed after the object's own graphic, which is therefore not cut by it.
    if (rect._clipsChildren) {
        painter.PushClip(object.World(), rect._rect);
    }
    for (const RectTransform* child : rect._children) {
        // An enabled nested canvas draws itself; a disabled one is drawn here like any other
        // child.
        if (child->Object().IsActiveSelf() && !(child->_canvas && child->_canvas->IsEnabled())) {
            DrawTree(painter, *child);
        }
    }
    if (rect._clipsChildren) {
        painter.PopClip();
    }
    painter.SetView(view);
}

} // namespace Orvane
