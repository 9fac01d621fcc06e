#pragma once

#include "engine/base/signal.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_handlers.h"

namespace Orvane {

class Image;

/// A value in a range, shown by the image "fill" and an optional "handle". Disable it for a bar that only shows: it
/// then lets the pointer through.
class Slider final : public Behaviour, public IPointerHandler, public IDragHandler {
public:
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);
    float Value() const { return _value; }
    /// Clamped to the range. Raises ValueChanged if that is a change.
    void SetValue(float value);

    Signal<float> ValueChanged;

private:
    void Configure(const JsonView& settings) override;
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    Image* _fill = nullptr;
    SceneObject* _handle = nullptr;
    float _min = 0.0f;
    float _max = 1.0f;
    float _value = 0.0f;
};

} // namespace Orvane
