#pragma once

#include "engine/scene/behaviour.h"

namespace Orvane {
class Graphic;
} // namespace Orvane

namespace Orvane::inline UIDomain {

/// A dark backdrop that fades in and out, and is inactive while it is clear.
class BlackPanel : public Behaviour {
public:
    bool Activation() const { return Object().IsActiveSelf(); }
    void SetActivation(bool state) { SetActive(state); }
    /// Active, and not on its way out.
    bool IsShowing() const { return Activation() && _targetAlpha > 0.0f; }
    /// How dark it gets.
    float TargetAlpha() const { return _maxAlpha; }
    void SetTargetAlpha(float alpha) { _maxAlpha = alpha; }

    /// Hides it at once. A pending fade-out callback keeps waiting.
    void DisableScreen();

protected:
    void Configure(const JsonView& settings) override;
    void Initialize(std::string_view name, Graphic& graphic);
    void StartFadeIn(float seconds);
    void StartFadeOut(float seconds, Action<> fadeOutDone);

private:
    void Update() override;

    float _maxAlpha = 0.75f;
    Graphic* _graphic = nullptr;
    float _targetAlpha = 0.0f;
    /// Alpha a second; 0 while idle.
    float _fadeSpeed = 0.0f;
    Action<> _fadeOutDone;
};

} // namespace Orvane::inline UIDomain
