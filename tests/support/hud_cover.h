/*
 * Compares two sets of screen rectangles: those of the visible graphics on the main menu screen,
 * and those of the world sprites below a given object. Graphics are projected through the view of
 * their own canvas and sprites through the world camera, so both end up in screen coordinates and
 * can be intersected directly. The layout is refreshed before anything is measured.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/hit_map.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphic.h"

namespace Pellory::Testing {

/// Each world picture below `place` that the head-up display draws over, as "picture under part": a sign or a prop
/// that peeks out between the widgets or from behind the footer.
inline std::vector<std::string> PicturesUnderTheHud(Engine& engine, SceneObject& place) {
    CanvasSystem& canvases = engine.GetSystem<CanvasSystem>();
    canvases.RefreshLayout();
    const Rect window{Vector2(0.0f), canvases.WorldCamera().ScreenSize()};
    std::vector<std::pair<std::string, Rect>> hud;
    SceneObject* screen = engine.Root().Find("MainCanvas/MainMenuScreen");
    for (UiGraphic* graphic : screen->GetBehavioursInChildren<UiGraphic>()) {
        SceneObject& object = graphic->Object();
        // A graphic that draws nothing hides nothing, so inactive, disabled, empty or fully
        // transparent ones are left out.
        if (object.IsActiveInHierarchy() && graphic->IsEnabled() && graphic->HasContent() &&
            graphic->DrawnColor().a > 0.0f && object.WorldOpacity() > 0.0f) {
            const Canvas* canvas = object.GetBehaviourInParents<Canvas>();
            hud.emplace_back(object.Path(),
                             ScreenBounds(canvas->View(), object, RectTransform::Of(object).LocalRect()));
        }
    }
    std::vector<std::string> hidden;
    for (SpriteRenderer* sprite : place.GetBehavioursInChildren<SpriteRenderer>()) {
        SceneObject& object = sprite->Object();
        // Sprites inside a canvas belong to the interface, so the world camera's view would be the
        // wrong one for them.
        if (!object.IsActiveInHierarchy() || object.GetBehaviourInParents<Canvas>()) {
            continue;
        }
        const Rect drawn =
            ScreenBounds(canvases.WorldCamera().View(), object, sprite->LocalBounds()).Intersection(window);
        // A sprite gets one entry for each part it overlaps, so one that lies beneath two widgets
        // is listed twice.
        for (const auto& [part, rect] : hud) {
            if (!drawn.IsEmpty() && !drawn.Intersection(rect).IsEmpty()) {
                hidden.push_back(sprite->SpriteName() + " under " + part);
            }
        }
    }
    return hidden;
}

} // namespace Pellory::Testing
