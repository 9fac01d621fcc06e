#pragma once

#include "engine/base/signal.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_handlers.h"

namespace Orvane {

/// A rectangle that dips under the pointer and reports it.
class Button : public Behaviour, public IPointerHandler {
public:
    bool IsInteractable() const { return _isInteractable; }
    /// Off, it still keeps taps from what is behind it, and its own image turns grey.
    void SetInteractable(bool isInteractable);
    bool IsPressed() const { return _isPressed; }

    bool RespondsToPointer() const override { return _isInteractable; }

    Signal<> Pressed;
    /// Follows every Pressed, whatever has happened since.
    Signal<> Released;
    Signal<> Clicked;

protected:
    void Configure(const JsonView& settings) override;
    void OnDisable() override;
    virtual void OnClick() { Clicked(); }

private:
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    void SetDip(float dip);

    float _pressedScale = 0.92f;
    /// 0 at rest, 1 fully down.
    float _dip = 0.0f;
    bool _isInteractable = true;
    bool _greysOut = true;
    bool _isPressed = false;
};

} // namespace Orvane
