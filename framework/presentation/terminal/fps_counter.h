#pragma once

#include "engine/scene/behaviour.h"
#include "framework/presentation/terminal/i_terminal.h"

namespace Orvane {
class Label;
} // namespace Orvane

namespace Orvane::inline TerminalDomain {

/// Shows the frame rate on its object's label, while the command "fps" has it switched on.
class FpsCounter final : public Behaviour {
public:
    void Initialization(ITerminal& terminal);

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Show(int fps);

    Label* _fpsText = nullptr;
    int _fpsAccumulator = 0;
    double _fpsNextPeriod = 0.0;
};

} // namespace Orvane::inline TerminalDomain
