/*
 * Flips a flag on each click and shows the mark that matches. The marks change before ValueChanged
 * is raised, so listeners find them up to date.
 */
#include "engine/ui/toggle.h"

namespace Orvane {

void Toggle::Configure(const JsonView& settings) {
    Button::Configure(settings);
    // Written straight to the field, so the initial state raises no signal.
    settings.Read("isOn", _isOn);
    _onMark = OptionalPart("on");
    _offMark = OptionalPart("off");
    Show();
}

void Toggle::SetIsOn(bool isOn) {
    if (std::exchange(_isOn, isOn) != isOn) {
        Show();
        ValueChanged(isOn);
    }
}

void Toggle::OnClick() {
    SetIsOn(!_isOn);
    Button::OnClick();
}

void Toggle::Show() const {
    if (_onMark) {
        _onMark->SetActive(_isOn);
    }
    if (_offMark) {
        _offMark->SetActive(!_isOn);
    }
}

} // namespace Orvane
