/*
 * Fades a graphic's alpha towards a target, a step each frame. The start methods set the target
 * and a speed, Update moves the alpha, and a speed of 0 means there is nothing to do. Initialize
 * has to come first, as the other steps use the graphic it stores.
 */
#include "framework/presentation/ui/black_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/graphic.h"

namespace Orvane::inline UIDomain {

namespace {

constexpr float MIN_FADE_SPEED = 0.01f;
constexpr float ALPHA_TOLERANCE = 0.01f;

} // namespace

void BlackPanel::Configure(const JsonView& settings) {
    settings.Read("maxAlpha", _maxAlpha);
}

void BlackPanel::Initialize(std::string_view name, Graphic& graphic) {
    Object().SetName(name);
    _graphic = &graphic;
    DisableScreen();
    SetUpdating(true);
}

void BlackPanel::DisableScreen() {
    // Update now returns early, so a waiting callback is left for the next StartFadeIn to call,
    // unless StartFadeOut replaces it first.
    _fadeSpeed = 0.0f;
    SetActive(false);
    _graphic->SetAlpha(0.0f);
}

void BlackPanel::StartFadeIn(float seconds) {
    _targetAlpha = _maxAlpha;
    // From 0 to 0.75 in 0.15 seconds gives 5 a second. The lower bound keeps the speed above 0
    // when the alpha is already there, so Update still gets to finish the fade.
    _fadeSpeed = std::max(MIN_FADE_SPEED, (_maxAlpha - _graphic->GetColor().a) / seconds);
    // An interrupted fade-out still reports, so whoever waits for it is not left hanging.
    std::exchange(_fadeOutDone, nullptr)();
    SetActive(true);
}

void BlackPanel::StartFadeOut(float seconds, Action<> fadeOutDone) {
    _targetAlpha = 0.0f;
    _fadeOutDone = std::move(fadeOutDone);
    _fadeSpeed = std::max(MIN_FADE_SPEED, _graphic->GetColor().a / seconds);
}

void BlackPanel::Update() {
    if (_fadeSpeed <= 0.0f) {
        return;
    }
    const float gap = _targetAlpha - _graphic->GetColor().a;
    if (std::abs(gap) > ALPHA_TOLERANCE) {
        // Capped at the gap so that the alpha cannot overshoot; a later Update then finds it
        // within tolerance and finishes.
        const float step = std::min(std::abs(gap), DeltaTime() * _fadeSpeed);
        _graphic->SetAlpha(_graphic->GetColor().a + std::copysign(step, gap));
        return;
    }
    _graphic->SetAlpha(_targetAlpha);
    _fadeSpeed = 0.0f;
    if (_targetAlpha == 0.0f) {
        // In this order, so that the callback may show the panel again.
        SetActive(false);
        std::exchange(_fadeOutDone, nullptr)();
    }
}

} // namespace Orvane::inline UIDomain
