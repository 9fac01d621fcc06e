#pragma once

#include "engine/base/delegate.h"
#include "engine/scene/behaviour.h"

namespace Orvane {

class Input;
class Label;

/// The placeholder advert: a card over the whole screen that counts down and then closes itself.
class AdCard final : public Behaviour {
public:
    static constexpr std::string_view TEMPLATE_NAME = "AdCard";

    /// Told once, whether the card was watched to its end.
    Action<bool> Closed;

private:
    void Configure(const JsonView& settings) override;
    void Update() override;
    void OnInputArrived();
    void ShowCountdown();
    void Close(bool isWatched);

    Input* _input = nullptr;
    Label* _countdown = nullptr;
    float _secondsLeft = 0.0f;
};

} // namespace Orvane
