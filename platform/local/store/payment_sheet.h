#pragma once

#include <string_view>

#include "engine/base/delegate.h"
#include "engine/scene/behaviour.h"

namespace Orvane {

class Input;

/// Covers the game and asks whether to go through with a pretend purchase. It answers once, then removes itself.
class PaymentSheet final : public Behaviour {
public:
    static constexpr std::string_view TEMPLATE_NAME = "PaymentSheet";

    void Show(std::string_view productTitle, std::string_view price, Action<bool> onAnswer);

private:
    void Configure(const JsonView& settings) override;
    void OnInputArrived();
    void Answer(bool isAccepted);

    Input* _input = nullptr;
    Action<bool> _onAnswer;
};

} // namespace Orvane
