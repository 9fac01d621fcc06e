#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_handlers.h"

namespace Orvane {

class RectTransform;

/// A window onto its part "content", which hangs from its top edge (or its left edge, when horizontal). It follows
/// drags and the wheel, coasts after a flick and springs back from beyond its ends.
class ScrollView final : public Behaviour, public IDragHandler, public IWheelHandler {
public:
    SceneObject& Content() const;

    /// Vertically 1 is the top and 0 the bottom; horizontally 0 is the left.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    void ScrollToStart() { JumpTo(0.0f); }
    /// Brings a descendant of the content as near to the middle as the ends allow.
    void ScrollTo(SceneObject& target);

private:
    void Configure(const JsonView& settings) override;
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    float Range() const;
    float Overshoot() const;
    void Coast(float seconds);
    void JumpTo(float distance);
    void MoveContent() const;

    RectTransform* _viewport = nullptr;
    RectTransform* _content = nullptr;
    int _axis = 1;
    /// From the start of the content.
    float _distance = 0.0f;
    float _lastDistance = 0.0f;
    float _velocity = 0.0f;
    bool _isDragged = false;
};

} // namespace Orvane
