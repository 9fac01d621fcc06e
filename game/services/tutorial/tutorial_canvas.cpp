#include "game/services/tutorial/tutorial_canvas.h"

#include <algorithm>
#include <optional>

#include "engine/scene/engine.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/label.h"
#include "framework/core/task/i_update_task.h"
#include "game/services/abstraction/i_idle_income_screen.h"

namespace Pellory {
namespace {

constexpr float DARK_FADE_SECONDS = 0.2f;
/// How far into a control the finger still reaches at the top of the tap, in canvas pixels.
constexpr float FINGER_HOLD = 4.0f;
/// The gap that a finger from the side leaves before the control's caption.
constexpr float CAPTION_GAP = 8.0f;
/// The least the hand shrinks to, where a control lies too near the window's edge for the whole hand.
constexpr float MIN_HAND_SCALE = 0.6f;

EHandApproach Approach(bool isUpsideDown) {
    return isUpsideDown ? EHandApproach::FromBelow : EHandApproach::FromAbove;
}

/// How far the tapping clip lifts the hand from where it rests: the highest it takes it.
float HandLift(const Animation& animation) {
    float lift = 0.0f;
    if (const Clip* tap = animation.GetClip(TutorialCanvas::TUTORIAL_ARROW_LOOP_ANIMATION)) {
        for (const Clip::Track& track : tap->tracks) {
            if (track.target == "hand" && track.property == EClipProperty::Y) {
                for (const Clip::Key& key : track.keys) {
                    lift = std::max(lift, key.value);
                }
            }
        }
    }
    return lift;
}

/// From the side, the hand lies along a wide control, mostly beyond it where the window may soon end; so the finger
/// reaches in as far as the control's caption leaves room, to keep the hand in sight.
float SideDepth(SceneObject& target, const Rect& rect, EHandApproach approach, float fingerDepth) {
    const float half = rect.Size().x / 2.0f;
    std::optional<float> room;
    for (Label* label : target.GetBehavioursInChildren<Label>()) {
        SceneObject& object = label->Object();
        if (!object.IsActiveInHierarchy() || label->Text().empty()) {
            continue;
        }
        const Transform toTarget = target.World().Relative(object.World());
        const Rect caption = RectTransform::Of(object).LocalRect();
        for (const Vector2 corner : {caption.min, caption.max}) {
            const float x = toTarget.Apply(corner).x;
            room =
                std::min(room.value_or(half), approach == EHandApproach::FromRight ? rect.max.x - x : x - rect.min.x);
        }
    }
    const float depth = std::min(fingerDepth, half);
    return room ? std::clamp(*room - CAPTION_GAP, depth, half) : depth;
}

/// The edge of a control that the hand comes from, `fingerDepth` inside it, so that the hand stays off the caption in
/// its middle. A mere point is pointed at as it is.
Vector2 ApproachPoint(SceneObject& target, EHandApproach approach, float fingerDepth) {
    const Rect rect = RectTransform::Of(target).LocalRect();
    if (rect.IsEmpty()) {
        return target.Position();
    }
    const float depth = std::min(fingerDepth, rect.Size().y / 2.0f);
    const Vector2 center = rect.Center();
    switch (approach) {
        case EHandApproach::FromAbove:
            return target.World().Apply({center.x, rect.max.y - depth});
        case EHandApproach::FromBelow:
            return target.World().Apply({center.x, rect.min.y + depth});
        case EHandApproach::FromLeft:
            return target.World().Apply({rect.min.x + SideDepth(target, rect, approach, fingerDepth), center.y});
        case EHandApproach::FromRight:
            return target.World().Apply({rect.max.x - SideDepth(target, rect, approach, fingerDepth), center.y});
    }
    return target.Position();
}

/// The hand is drawn coming from above, and turns about its fingertip to come from the other sides.
float HandRotation(EHandApproach approach) {
    switch (approach) {
        case EHandApproach::FromAbove:
            return 0.0f;
        case EHandApproach::FromBelow:
            return 180.0f;
        case EHandApproach::FromLeft:
            return 90.0f;
        case EHandApproach::FromRight:
            return -90.0f;
    }
    return 0.0f;
}

} // namespace

void TutorialCanvas::Configure(const JsonView& /*settings*/) {
    _tutorialCanvas = Part<Canvas>();
    _tutorialHand = Part<RectTransform>("tutorialHand");
    _hand = Part<RectTransform>("tutorialHand/hand");
    _animation = Part<Animation>("tutorialHand");
    _handLift = HandLift(*_animation);
    _blockPanel = Part("blockPanel");
    _darkPanel = Part("darkPanel");
}

void TutorialCanvas::Initialazation(IServiceProvider& serviceProvider) {
    _screens = serviceProvider.GetService<IScreenStack>();
    serviceProvider.GetRequiredService<IUpdateTask>().RegisterUpdateTask({this, &TutorialCanvas::UpdateTask});
    SetUpdating(true);
}

SceneObject* TutorialCanvas::Target() const {
    return _pointer && IsShown() ? _pointer->target.Get() : nullptr;
}

void TutorialCanvas::SetArrowPosition(SceneObject& target, bool isInUI, bool isUpsideDown, bool isShowDarkPanel,
                                      std::span<SceneObject* const> boldObjects) {
    SetArrowPosition(target, isInUI, Approach(isUpsideDown), isShowDarkPanel, boldObjects);
}

void TutorialCanvas::SetArrowPosition(SceneObject& target, bool isInUI, bool isUpsideDown, bool isShowDarkPanel,
                                      std::initializer_list<SceneObject*> boldObjects) {
    SetArrowPosition(target, isInUI, Approach(isUpsideDown), isShowDarkPanel, std::span(boldObjects));
}

void TutorialCanvas::SetArrowPosition(SceneObject& target, bool isInUI, EHandApproach approach, bool isShowDarkPanel,
                                      std::span<SceneObject* const> boldObjects) {
    Hide();
    _pointer = Pointer{&target, isInUI, approach, isShowDarkPanel, {boldObjects.begin(), boldObjects.end()}};
    UpdateTask();
}

void TutorialCanvas::SetArrowPosition(SceneObject& target, bool isInUI, EHandApproach approach, bool isShowDarkPanel,
                                      std::initializer_list<SceneObject*> boldObjects) {
    SetArrowPosition(target, isInUI, approach, isShowDarkPanel, std::span(boldObjects));
}

void TutorialCanvas::SetArrowDisable() {
    Hide();
    _pointer.reset();
}

void TutorialCanvas::UpdateTask() {
    if (!_pointer) {
        return;
    }
    if (_screens && _screens->IsScreenInList(IIdleIncomeScreen::SCREEN_NAME)) {
        Hide();
        return;
    }
    if (!IsShown()) {
        Show();
    }
    FollowTarget();
}

// The dark comes and goes softly, so that it does not blink between two steps.
void TutorialCanvas::Update() {
    const bool isDark = IsShown() && _pointer->isShowDarkPanel;
    if (isDark || _darkPanel->IsActiveSelf()) {
        const float step = DeltaTime() / DARK_FADE_SECONDS;
        _darkPanel->SetOpacity(Clamp01(_darkPanel->Opacity() + (isDark ? step : -step)));
        _darkPanel->SetActive(_darkPanel->Opacity() > 0.0f);
    }
}

void TutorialCanvas::Show() {
    for (const Handle<SceneObject>& object : _pointer->boldObjects) {
        if (object && _pointer->isInUI) {
            _boldObjects.LiftInterface(*object, _tutorialCanvas->DrawOrder());
        } else if (object) {
            _boldObjects.LiftWorld(*object, _tutorialCanvas->DrawOrder());
        }
    }
    _blockPanel->SetActive(true);
    _tutorialHand->SetActive(true);
    _tutorialHand->Object().SetLocalRotation(HandRotation(_pointer->approach));
    _animation->Play(TUTORIAL_ARROW_START_ANIMATION);
    _animation->PlayQueued(TUTORIAL_ARROW_LOOP_ANIMATION);
}

void TutorialCanvas::Hide() {
    _boldObjects.Restore();
    _blockPanel->SetActive(false);
    _tutorialHand->SetActive(false);
}

void TutorialCanvas::FollowTarget() {
    SceneObject* target = _pointer->target.Get();
    if (!target) {
        return;
    }
    // A popup that stands in the world is interface too, so the canvas decides the space, and not `isInUI`.
    Canvas* canvas = target->GetBehaviourInParents<Canvas>();
    if (canvas) {
        canvas->RefreshLayout();
    }
    if (canvas && !canvas->IsInWorld()) {
        // Rested this deep, the finger stays on the control all through the tap's lift.
        const Vector2 finger = ApproachPoint(*target, _pointer->approach, FINGER_HOLD + _handLift);
        _tutorialHand->Object().SetLocalScale(Vector2(HandScaleInWindow(finger, _pointer->approach)));
        _tutorialHand->SetCanvasPosition(finger);
    } else {
        _tutorialHand->Object().SetLocalScale(Vector2(1.0f));
        _tutorialHand->SetOverWorldPoint(target->Position());
    }
}

// The hand and all it carries grow about the finger, so each corner of its picture, at rest and lifted, allows the
// hand no larger than the room between the finger and the window's edge on that corner's side.
float TutorialCanvas::HandScaleInWindow(Vector2 finger, EHandApproach approach) const {
    const Rect window = GetEngine().GetSystem<CanvasSystem>().Area();
    const Transform pointer{Vector2(0.0f), HandRotation(approach), Vector2(1.0f)};
    const SceneObject& hand = _hand->Object();
    const Rect picture = _hand->LocalRect();
    float scale = 1.0f;
    for (const float lift : {0.0f, _handLift}) {
        const Transform placed =
            pointer.Compose({hand.LocalPosition() + Vector2(0.0f, lift), hand.LocalRotation(), hand.LocalScale()});
        for (const Vector2 corner :
             {picture.min, picture.max, Vector2(picture.min.x, picture.max.y), Vector2(picture.max.x, picture.min.y)}) {
            const Vector2 reach = placed.Apply(corner);
            for (int axis = 0; axis < 2; ++axis) {
                const float room = (reach[axis] > 0.0f ? window.max[axis] : window.min[axis]) - finger[axis];
                if (reach[axis] != 0.0f) {
                    scale = std::min(scale, std::max(room / reach[axis], 0.0f));
                }
            }
        }
    }
    return std::max(scale, MIN_HAND_SCALE);
}

} // namespace Pellory
