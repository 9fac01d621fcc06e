/*
 * Finds the places where a tap would have an effect and the labels that are in view. Targets
 * builds a fresh hit map and keeps each area whose object responds and which the map returns for
 * at least one sample point. VisibleLabels refreshes the layout, then cuts each shown label's
 * rectangle down by the screen and by its clipping ancestors; whatever has something left is
 * listed.
 */
#include "engine/ui/ui_probe.h"

#include <algorithm>

#include "engine/graphics/renderer.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/hit_map.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_handlers.h"

namespace Orvane::UiProbe {
namespace {

bool Responds(const SceneObject& object) {
    // One running handler that responds is enough; behaviours that are not pointer handlers fail
    // the cast and are passed over.
    return std::ranges::any_of(object.Behaviours(), [](const std::unique_ptr<Behaviour>& behaviour) {
        const auto* handler = dynamic_cast<const IPointerHandler*>(behaviour.get());
        return handler && behaviour->IsRunning() && handler->RespondsToPointer();
    });
}

/// The middle if it is free, else some other place that nothing covers.
std::optional<Vector2> FreePoint(const HitMap& hits, const HitMap::Area& area) {
    const Rect bounds = area.ScreenBounds();
    // Up to 25 points, row by row from the middle one. If all of them are covered, the area has no
    // free point.
    for (const float y : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
        for (const float x : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
            // Bounds from 100 to 300 are tried at 200, 150, 250, 110 and 290.
            const Vector2 point = glm::round(bounds.min + bounds.Size() * Vector2(x, y));
            // Compared by address, so the area must be an element of this very map and not a copy.
            if (!bounds.IsEmpty() && hits.At(point) == &area) {
                return point;
            }
        }
    }
    return std::nullopt;
}

bool IsShown(const Label& label) {
    return label.IsRunning() && !label.Text().empty() && label.DrawnColor().a > 0.0f;
}

std::string CaptionOf(SceneObject& object) {
    std::string caption;
    for (const Label* label : object.GetBehavioursInChildren<Label>()) {
        if (IsShown(*label)) {
            caption += (caption.empty() ? "" : " ") + label->PlainText();
        }
    }
    return caption;
}

bool IsOnScreen(Label& label, const Rect& screen) {
    const Canvas* canvas = label.Object().GetBehaviourInParents<Canvas>();
    if (!canvas) {
        return false;
    }
    // Starts from the part on the screen; each clipping ancestor can only make it smaller.
    Rect bounds = ScreenBounds(canvas->View(), label.Object(), label.GetRect().LocalRect()).Intersection(screen);
    // Runs from the label's own object up to and including the canvas, whose clipping counts too.
    for (SceneObject* object = &label.Object(); object != canvas->Object().Parent(); object = object->Parent()) {
        if (RectTransform& rect = RectTransform::Of(*object); rect.ClipsChildren()) {
            bounds = bounds.Intersection(ScreenBounds(canvas->View(), *object, rect.LocalRect()));
        }
    }
    return !bounds.IsEmpty();
}

} // namespace

std::vector<Target> Targets(Engine& engine) {
    HitMap hits;
    hits.Build(engine.Root(), engine.GetSystem<CanvasSystem>());
    std::vector<Target> targets;
    for (const HitMap::Area& area : hits.Areas()) {
        // The search for a point is made only for objects that respond, as it may query the map 25
        // times.
        if (const std::optional<Vector2> point = Responds(*area.object) ? FreePoint(hits, area) : std::nullopt) {
            targets.push_back({area.object, *point, CaptionOf(*area.object), !area.isInterface});
        }
    }
    return targets;
}

std::vector<Text> VisibleLabels(Engine& engine) {
    // Must come first, because the tests below read rectangles that the layout sets.
    engine.GetSystem<CanvasSystem>().RefreshLayout();
    const Rect screen{Vector2(0.0f), engine.GetSystem<Renderer>().ScreenSize()};
    std::vector<Text> texts;
    for (Label* label : engine.Root().GetBehavioursInChildren<Label>()) {
        if (IsShown(*label) && IsOnScreen(*label, screen)) {
            texts.push_back({&label->Object(), label->PlainText(), label->IsClipped()});
        }
    }
    return texts;
}

} // namespace Orvane::UiProbe
