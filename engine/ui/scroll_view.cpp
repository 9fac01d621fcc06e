/*
 * Turns drags, wheel notches and jumps into one number, _distance, and places the content from it.
 * During a drag OnDrag writes the distance and LateUpdate measures the speed from it; otherwise
 * Coast carries it on at that speed and draws it back between 0 and Range(). LateUpdate moves the
 * content only if the distance has changed since the last frame, whereas JumpTo moves it at once.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Orvane {
namespace {

// Rates are per second, lengths in canvas pixels.
constexpr float FRICTION = 4.0f;
constexpr float EDGE_FRICTION = 30.0f;
constexpr float SPRING = 14.0f;
constexpr float VELOCITY_SMOOTHING = 20.0f;
constexpr float REST_SPEED = 10.0f;
// The share of a drag that still counts beyond the ends: 100 pixels move the content 35.
constexpr float EDGE_RESISTANCE = 0.35f;
constexpr float WHEEL_STEP = 160.0f;

} // namespace

void ScrollView::Configure(const JsonView& settings) {
    _axis = settings.Get("horizontal", false) ? 0 : 1;
    _viewport = &RectTransform::Of(Object());
    _content = &RectTransform::Of(*Part("content"));
}

void ScrollView::Awake() {
    _viewport->SetClipsChildren(true);
    SetUpdating(true, EUpdatePhase::Late);
}

void ScrollView::OnDisable() {
    // A flick under way would otherwise go on when the view is enabled again.
    _velocity = 0.0f;
}

SceneObject& ScrollView::Content() const {
    return _content->Object();
}

float ScrollView::NormalizedPosition() const {
    const float share = Clamp01(_distance / Range());
    return _axis == 0 ? share : 1.0f - share;
}

void ScrollView::SetNormalizedPosition(float position) {
    JumpTo(Range() * (_axis == 0 ? position : 1.0f - position));
}

void ScrollView::ScrollTo(SceneObject& target) {
    const Rect content = _content->LocalRect();
    const Vector2 point = Content().World().ApplyInverse(target.Position());
    // Half the viewport is taken off to bring the target to the middle: 500 from the start in a
    // viewport of 400 gives 300, which JumpTo then clamps.
    JumpTo((_axis == 0 ? point.x - content.min.x : content.max.y - point.y) - _viewport->Size()[_axis] * 0.5f);
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) const {
    // A sideways strip inside a list leaves the vertical drags to the list.
    const Vector2 moved = glm::abs(event.position - event.pressPosition);
    return _axis == 1 || moved.x > moved.y;
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _isDragged = true;
    _velocity = 0.0f;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float pixelsPerUnit = Object().GetBehaviourInParents<Canvas>()->View().scale.x;
    // Overshoot is read before the distance changes, so the drag that crosses an end is not yet
    // slowed.
    _distance -= event.delta[_axis] / pixelsPerUnit * (Overshoot() == 0.0f ? 1.0f : EDGE_RESISTANCE);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _isDragged = false;
}

void ScrollView::OnWheel(float notches) {
    // The speed that friction turns into one step a notch, held back so that it stops at the ends.
    const float goal = std::clamp(_distance + _velocity / FRICTION - notches * WHEEL_STEP, 0.0f, Range());
    _velocity = (goal - _distance) * FRICTION;
}

void ScrollView::LateUpdate() {
    const float seconds = GetEngine().Time().unscaledDelta;
    if (_isDragged && seconds > 0.0f) {
        // Blending evens out jerky frames: at 60 frames a second a third of the new speed is
        // taken, from 50 ms on all of it.
        _velocity = std::lerp(_velocity, (_distance - _lastDistance) / seconds, Clamp01(seconds * VELOCITY_SMOOTHING));
    } else {
        Coast(seconds);
    }
    // The last distance is stored in coasting frames too, so a new drag is measured from where the
    // content really was.
    if (std::exchange(_lastDistance, _distance) != _distance) {
        MoveContent();
    }
}

void ScrollView::Coast(float seconds) {
    const float friction = Overshoot() == 0.0f ? FRICTION : EDGE_FRICTION;
    const float kept = std::exp(-friction * seconds);
    // The exact integral of the decaying speed, so that the way travelled does not depend on the
    // frame rate.
    _distance += _velocity * (1.0f - kept) / friction;
    _velocity = std::abs(_velocity) < REST_SPEED ? 0.0f : _velocity * kept;

    const float overshoot = Overshoot();
    // The spring closes about a fifth of the gap in a sixtieth of a second but would never quite
    // close it, hence the snap below half a pixel.
    _distance -= std::abs(overshoot) < 0.5f ? overshoot : overshoot * (1.0f - std::exp(-SPRING * seconds));
}

float ScrollView::Range() const {
    // Content smaller than the viewport has no range, so it rests at its start and any drag of it
    // is overshoot.
    return std::max(0.0f, (_content->Size() - _viewport->Size())[_axis]);
}

float ScrollView::Overshoot() const {
    // Signed: with a range of 300, a distance of 320 gives 20, -15 gives -15, and anything within
    // gives 0.
    return _distance - std::clamp(_distance, 0.0f, Range());
}

void ScrollView::JumpTo(float distance) {
    // Both are set so that LateUpdate does not take the jump for a fast drag.
    _distance = _lastDistance = std::clamp(distance, 0.0f, Range());
    _velocity = 0.0f;
    MoveContent();
}

void ScrollView::MoveContent() const {
    _content->SetAnchoredPosition(_axis == 0 ? Vector2(-_distance, 0.0f) : Vector2(0.0f, _distance));
}

} // namespace Orvane
