/*
 * Keeps a value within a range and shows it as a share of that range. Settings, range changes and
 * drags all end in SetValue, which clamps, updates the fill and handle, and raises ValueChanged
 * last.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace Orvane {

void Slider::Configure(const JsonView& settings) {
    _fill = Part<Image>("fill");
    _handle = OptionalPart("handle");
    // Read before the range, because SetRange clamps whatever value is stored.
    settings.Read("value", _value);
    SetRange(settings.Get("min", _min), settings.Get("max", _max));
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = std::max(min, max);
    SetValue(_value);
}

void Slider::SetValue(float value) {
    // A NaN fails the comparison and so becomes the minimum.
    value = value > _min ? std::min(value, _max) : _min;
    const float share = Clamp01((value - _min) / (_max - _min));
    _fill->SetFillAmount(share);
    if (_handle) {
        RectTransform::Of(*_handle).SetAnchors({{share, 0.5f}, {share, 0.5f}});
    }
    if (std::exchange(_value, value) != value) {
        ValueChanged(value);
    }
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect track = RectTransform::Of(Object()).LocalRect();
    const Transform view = Object().GetBehaviourInParents<Canvas>()->View();
    const float x = Object().World().ApplyInverse(view.ApplyInverse(event.position)).x;
    // On a track 200 wide with a range of 0 to 10, a pointer 50 from the left gives 2.5.
    SetValue(_min + (_max - _min) * Clamp01((x - track.min.x) / track.Size().x));
}

} // namespace Orvane
