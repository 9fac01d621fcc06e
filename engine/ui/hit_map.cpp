/*
 * Finds what lies under a point of the screen, for the interface and for tap areas in the world
 * alike. Build lays out the canvases, walks the scene once and sorts the areas from front to back.
 * On the way down, Collect hands each child its parent's view, clip and sorting. A second list
 * holds what is drawn, since a picture that catches nothing can still hide a clipped area.
 */
#include "engine/ui/hit_map.h"

#include <algorithm>
#include <tuple>

#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/input_blocker.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/tap_area.h"
#include "engine/ui/ui_graphic.h"

namespace Orvane {
namespace {

// RespondsToPointer is not asked, so a button that is not interactable still catches the pointer.
bool CatchesPointer(const SceneObject& object) {
    return std::ranges::any_of(object.Behaviours(), [](const std::unique_ptr<Behaviour>& held) {
        const Behaviour* behaviour = held.get();
        return behaviour->IsEnabled() &&
               (dynamic_cast<const IPointerHandler*>(behaviour) || dynamic_cast<const IDragHandler*>(behaviour) ||
                dynamic_cast<const InputBlocker*>(behaviour));
    });
}

bool IsDrawn(const SceneObject& object) {
    const UiGraphic* graphic = object.GetBehaviour<UiGraphic>();
    return graphic && graphic->IsEnabled() && graphic->HasContent() && graphic->DrawnColor().a > 0.0f;
}

// Greater is nearer: sorting decides first, then interface over world, then the lower y in the
// world (-2 beats -5), then the later place in the tree.
auto Depth(const HitMap::Area& area) {
    const float nearness = area.isInterface ? 0.0f : -area.object->Position().y;
    return std::tuple(area.sorting, area.isInterface, nearness, area.treeOrder);
}

} // namespace

Rect ScreenBounds(const Transform& view, const SceneObject& object, const Rect& rect) {
    const Vector2 first = view.Apply(object.World().Apply(rect.min));
    Rect bounds{first, first};
    // All four corners count, as under a rotation any of them can be the outermost.
    for (const Vector2 corner : {rect.max, Vector2(rect.min.x, rect.max.y), Vector2(rect.max.x, rect.min.y)}) {
        const Vector2 point = view.Apply(object.World().Apply(corner));
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

bool HitMap::Area::Contains(Vector2 screenPoint) const {
    // The bounds apply the clip; the second test takes the point back into the object's own space,
    // which is exact for rotated rectangles.
    return ScreenBounds().Contains(screenPoint) &&
           rect.Contains(object->World().ApplyInverse(view.ApplyInverse(screenPoint)));
}

Rect HitMap::Area::ScreenBounds() const {
    return Orvane::ScreenBounds(view, *object, rect).Intersection(clip);
}

void HitMap::Build(SceneObject& root, CanvasSystem& canvases) {
    // Collect reads the rectangles, so they have to be up to date first.
    canvases.RefreshLayout();
    _worldView = canvases.WorldCamera().View();
    _screen = {Vector2(0.0f), canvases.WorldCamera().ScreenSize()};
    _areas.clear();
    _covers.clear();
    _visited = 0;
    Collect(root, {&root, _worldView, {}, _screen, {}, false});
    std::ranges::sort(_areas, std::greater(), Depth);
}

const HitMap::Area* HitMap::At(Vector2 screenPoint) const {
    // Only the frontmost area is considered. If it is covered the answer is null, not the next
    // area behind it.
    const auto found = std::ranges::find_if(_areas, [&](const Area& area) { return area.Contains(screenPoint); });
    return found != _areas.end() && !IsCovered(*found, screenPoint) ? &*found : nullptr;
}

bool HitMap::IsCovered(const Area& area, Vector2 screenPoint) const {
    // Covers inside the same clipper do not count, as they scroll along with the area.
    return area.clipper && std::ranges::any_of(_covers, [&](const Area& cover) {
               return cover.canvas == area.canvas && cover.treeOrder > area.treeOrder &&
                      !cover.object->IsWithin(*area.clipper) && cover.Contains(screenPoint);
           });
}

// `area` is a copy, so what an object changes reaches its children but not its siblings.
void HitMap::Collect(SceneObject& object, Area area) {
    if (!object.IsActiveSelf() || object.IsDestroyed()) {
        return;
    }
    area.object = &object;
    // Parents are numbered before their children, the order in which Canvas draws them.
    area.treeOrder = _visited++;
    if (const Canvas* canvas = object.GetBehaviour<Canvas>(); canvas && canvas->IsEnabled()) {
        // Starts afresh with the full screen as clip and no clipper, because a nested canvas is
        // not clipped by the outer one.
        area = {&object, canvas->View(), {}, _screen, canvas->DrawOrder(), true, area.treeOrder, nullptr, &object};
    }
    if (RectTransform* rect = area.isInterface ? object.GetBehaviour<RectTransform>() : nullptr) {
        if (!rect->ReceivesInput()) {
            // The children are left out as well.
            return;
        }
        area.rect = rect->LocalRect();
        if (rect->ClipsChildren()) {
            area.clipper = &object;
        }
        if (CatchesPointer(object)) {
            _areas.push_back(area);
        }
        if (IsDrawn(object)) {
            _covers.push_back(area);
        }
        if (rect->ClipsChildren()) {
            // Set after the object's own entries, so it limits the children alone, as in drawing.
            // It is cut by the inherited clip, so nested clips only shrink.
            area.clip = area.ScreenBounds();
        }
    } else if (const TapArea* tap = object.GetBehaviour<TapArea>(); tap && tap->IsEnabled()) {
        // A tap area uses the world view and the whole screen, whatever was inherited, and leaves
        // `area` unchanged for the children.
        _areas.push_back({&object, _worldView, tap->Area(), _screen, tap->Order(), false, area.treeOrder});
    }
    for (const std::unique_ptr<SceneObject>& child : object.Children()) {
        Collect(*child, area);
    }
}

} // namespace Orvane
