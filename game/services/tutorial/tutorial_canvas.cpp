#include "game/services/tutorial/tutorial_canvas.h"

#include <algorithm>

#include "framework/core/task/i_update_task.h"
#include "game/services/abstraction/i_idle_income_screen.h"

namespace Pellory {
namespace {

constexpr float DARK_FADE_SECONDS = 0.2f;
/// How far into a control the finger rests, in canvas pixels.
constexpr float FINGER_DEPTH = 12.0f;

/// The edge of a control that the hand comes from, the bottom one when upside down, so that the hand stays off the
/// caption in its middle. A mere point is pointed at as it is.
Vector2 ApproachPoint(SceneObject& target, bool isUpsideDown) {
    const Rect rect = RectTransform::Of(target).LocalRect();
    if (rect.IsEmpty()) {
        return target.Position();
    }
    const float depth = std::min(FINGER_DEPTH, rect.Size().y / 2.0f);
    const float y = isUpsideDown ? rect.min.y + depth : rect.max.y - depth;
    return target.World().Apply({rect.Center().x, y});
}

} // namespace

void TutorialCanvas::Configure(const JsonView& /*settings*/) {
    _tutorialCanvas = Part<Canvas>();
    _tutorialHand = Part<RectTransform>("tutorialHand");
    _animation = Part<Animation>("tutorialHand");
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
    Hide();
    _pointer = Pointer{&target, isInUI, isUpsideDown, isShowDarkPanel, {boldObjects.begin(), boldObjects.end()}};
    UpdateTask();
}

void TutorialCanvas::SetArrowPosition(SceneObject& target, bool isInUI, bool isUpsideDown, bool isShowDarkPanel,
                                      std::initializer_list<SceneObject*> boldObjects) {
    SetArrowPosition(target, isInUI, isUpsideDown, isShowDarkPanel, std::span(boldObjects));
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
    _tutorialHand->Object().SetLocalRotation(_pointer->isUpsideDown ? 180 : 0);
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
        _tutorialHand->SetCanvasPosition(ApproachPoint(*target, _pointer->isUpsideDown));
    } else {
        _tutorialHand->SetOverWorldPoint(target->Position());
    }
}

} // namespace Pellory
