#pragma once

#include "engine/ui/button.h"

namespace Orvane {

/// A button that switches between on and off, and shows its part "on" or "off" if it has them.
class Toggle final : public Button {
public:
    bool IsOn() const { return _isOn; }
    /// Raises ValueChanged if that is a change.
    void SetIsOn(bool isOn);

    Signal<bool> ValueChanged;

private:
    void Configure(const JsonView& settings) override;
    void OnClick() override;
    void Show() const;

    SceneObject* _onMark = nullptr;
    SceneObject* _offMark = nullptr;
    bool _isOn = true;
};

} // namespace Orvane
