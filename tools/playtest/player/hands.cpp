/*
 * Turns a player's gestures into presses, moves and frames of the session. PointOn decides for the
 * aimed gestures whether a finger can reach the target, and gives no point once the time is up, so
 * they then fail without touching anything. ScrollAndTap adds drags through ScrollTowards until
 * the target can be reached. Time is counted in frames since construction, not by a wall clock.
 */
#include "tools/playtest/player/hands.h"

#include <cmath>

#include "engine/graphics/renderer.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/hit_map.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_probe.h"
#include "tools/playtest/playtest_session.h"

namespace Pellory {
namespace {

constexpr int MAX_DRAGS = 12;
constexpr int DRAG_FRAMES = 8;
constexpr double SECONDS_TO_SETTLE = 0.35;
// As shares of the scrolled view's height.
constexpr float LONGEST_DRAG = 0.6f;
constexpr float SHORTEST_DRAG = 0.1f;
constexpr float SMALLEST_PROGRESS = 0.02f;

std::int64_t Frames(double seconds) {
    return std::llround(seconds * WindowlessHost::FRAMES_PER_SECOND);
}

} // namespace

Hands::Hands(PlaytestSession& session, double secondsToPlay)
    : _session(session), _firstFrame(session.GetEngine().Time().frame), _framesToPlay(Frames(secondsToPlay)) {}

std::int64_t Hands::FramesPlayed() const {
    return _session.GetEngine().Time().frame - _firstFrame;
}

bool Hands::IsTimeUp() const {
    return FramesPlayed() >= _framesToPlay;
}

double Hands::SecondsPlayed() const {
    return static_cast<double>(FramesPlayed()) / WindowlessHost::FRAMES_PER_SECOND;
}

// Stops early when the time to play runs out. Zero or less waits for no frame.
void Hands::Wait(double seconds) {
    for (std::int64_t frames = Frames(seconds); frames > 0 && !IsTimeUp(); --frames) {
        _session.StepFrame();
    }
}

void Hands::TapAt(Vector2 point) {
    _session.Tap(point);
}

bool Hands::Tap(const SceneObject& target) {
    return TapPart(target, {});
}

bool Hands::TapPart(const SceneObject& owner, std::string_view name) {
    const std::optional<Vector2> point = PointOn(owner, name);
    if (point) {
        TapAt(*point);
    }
    return point.has_value();
}

bool Hands::ScrollAndTap(SceneObject& target) {
    // Frames pass on the way, and the game may take the target away meanwhile.
    const Handle<SceneObject> alive = &target;
    // Each turn tries a tap before it scrolls, so a target already in reach costs no drag.
    for (int drags = 0; alive && alive->IsActiveInHierarchy() && !IsTimeUp(); ++drags) {
        if (Tap(*alive)) {
            return true;
        }
        // One last tap, because the final drag may have brought the target into reach though it
        // moved too little to count as progress. The handle is checked again since frames have
        // passed.
        if (drags == MAX_DRAGS || !ScrollTowards(alive)) {
            return alive && Tap(*alive);
        }
    }
    return false;
}

// The condition is asked before each frame. If it is false at once, the press and release still
// happen and amount to a tap, and the result is true all the same.
bool Hands::HoldWhile(const SceneObject& target, const std::function<bool()>& condition) {
    const std::optional<Vector2> point = PointOn(target);
    if (!point) {
        return false;
    }
    _session.Press(*point);
    while (!IsTimeUp() && condition()) {
        _session.StepFrame();
    }
    _session.Release();
    return true;
}

std::optional<Vector2> Hands::PointOn(const SceneObject& owner, std::string_view name) const {
    if (IsTimeUp() || !owner.IsActiveInHierarchy()) {
        return std::nullopt;
    }
    for (const UiProbe::Target& target : UiProbe::Targets(_session.GetEngine())) {
        if (target.object->IsWithin(owner) && (name.empty() || target.object->Name() == name)) {
            return target.point;
        }
    }
    return std::nullopt;
}

// Drags the view's content so that the target nears the middle. With a view 960 high and the
// target at y 1200, the pull of 480 - 1200 = -720 is limited to -576, and the finger goes from 768
// up to 192.
bool Hands::ScrollTowards(const Handle<SceneObject>& target) {
    Engine& engine = _session.GetEngine();
    Rect view{Vector2(0.0f), engine.GetSystem<Renderer>().ScreenSize()};
    // Inside a list the drag must stay within that list's bounds. Otherwise the whole screen is
    // the view.
    if (const auto* list = target->GetBehaviourInParents<ScrollView>()) {
        view = ScreenBounds(engine.GetSystem<CanvasSystem>().View(), list->Object(),
                            RectTransform::Of(list->Object()).LocalRect());
    }
    const float height = view.Size().y;
    const float before = ScreenPointOf(*target).y;
    const float pull = std::clamp(view.Center().y - before, -LONGEST_DRAG * height, LONGEST_DRAG * height);
    if (std::abs(pull) < SHORTEST_DRAG * height) {
        return false;
    }
    const Vector2 halfway(0.0f, pull / 2.0f);
    Drag(view.Center() - halfway, view.Center() + halfway);
    Wait(SECONDS_TO_SETTLE);
    // Compares positions after the scrolling has settled. A list at its end does not move, which
    // tells ScrollAndTap to give up rather than use up its drags.
    return target && std::abs(ScreenPointOf(*target).y - before) > SMALLEST_PROGRESS * height;
}

// Needs no hit-testing, so it also works for objects out of view.
Vector2 Hands::ScreenPointOf(const SceneObject& object) const {
    const auto& canvases = _session.GetEngine().GetSystem<CanvasSystem>();
    return canvases.CanvasToScreen(canvases.CanvasPointOf(object));
}

void Hands::Drag(Vector2 from, Vector2 to) {
    _session.Press(from);
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        _session.Move(glm::mix(from, to, static_cast<float>(frame) / DRAG_FRAMES));
    }
    // A finger that rests before it lifts does not flick.
    for (int frame = 0; frame < DRAG_FRAMES; ++frame) {
        _session.StepFrame();
    }
    _session.Release();
}

} // namespace Pellory
