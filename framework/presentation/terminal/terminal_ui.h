#pragma once

#include "engine/scene/behaviour.h"
#include "framework/presentation/terminal/i_terminal.h"
#include "framework/presentation/terminal/i_terminal_ui.h"

namespace Orvane {
class Button;
class Input;
class Label;
class TextInput;
} // namespace Orvane

namespace Orvane::inline TerminalDomain {

/// The terminal's view: a button or the tab key opens a line to type on, and the answer shows for a few seconds.
class TerminalUI final : public Behaviour, public ITerminalUI {
public:
    void Initialization(ITerminal& terminal, TerminalInvoke onInvoke);
    void RegisterInputInvoke(TerminalInvoke input) override { _onInvoke = std::move(input); }

private:
    void Awake() override;
    void Update() override;

    void Toggle();
    void TerminalInputOnEndEdit(const std::string& input);
    Routine ShowAnswer(std::string answer);

    Input* _input = nullptr;
    Button* _terminalButton = nullptr;
    Label* _outputText = nullptr;
    TextInput* _termialInput = nullptr;
    bool _isActive = false;
    TerminalInvoke _onInvoke;
    RoutineHandle _answerRoutine;
};

} // namespace Orvane::inline TerminalDomain
