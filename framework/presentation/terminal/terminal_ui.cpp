/*
 * Opens and closes the input line, passes what was typed to the terminal and shows the answer for
 * four seconds. Initialization connects the button, the input line and the frame counter, and
 * needs the parts that Awake has looked up. Submitting a text runs it, starts the routine for the
 * answer and closes the line.
 */
#include "framework/presentation/terminal/terminal_ui.h"

#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "framework/presentation/terminal/fps_counter.h"

namespace Orvane::inline TerminalDomain {
namespace {

constexpr float ANSWER_SECONDS = 4.0f;

} // namespace

void TerminalUI::Awake() {
    _input = &GetEngine().GetSystem<Input>();
    _terminalButton = Part<Button>("terminalButton");
    _outputText = Part<Label>("outputText");
    _termialInput = Part<TextInput>("terminalInput");
    SetUpdating(true);
}

void TerminalUI::Initialization(ITerminal& terminal, TerminalInvoke onInvoke) {
    RegisterInputInvoke(std::move(onInvoke));
    _outputText->SetActive(false);
    _termialInput->SetActive(false);
    _terminalButton->SetActive(true);
    _terminalButton->Clicked.Add({this, &TerminalUI::Toggle});
    _termialInput->Submitted.Add({this, &TerminalUI::TerminalInputOnEndEdit});
    Part("fpsText")->AddBehaviour<FpsCounter>().Initialization(terminal);
    terminal.Register(Action<>(this, [this] { SetActive(false); }), "terminaloff");
    SetActive(true);
}

void TerminalUI::Update() {
    for (const InputEvent& event : _input->Events()) {
        if (event.kind == InputEvent::EKind::Key && event.key == EKey::Tab) {
            Toggle();
        }
    }
}

void TerminalUI::Toggle() {
    _isActive = !_isActive;
    _termialInput->SetActive(_isActive);
    if (_isActive) {
        _termialInput->SetText({});
        _termialInput->Activate();
    }
}

void TerminalUI::TerminalInputOnEndEdit(const std::string& input) {
    // Toggle clears _isActive before it hides the input, so a submission caused by the hiding
    // would run nothing. Blank lines are ignored and leave the input open.
    if (_isActive && !Trim(input).empty()) {
        // The earlier routine would hide the new answer too soon: one started 3 seconds ago would
        // leave it only 1 second.
        StopRoutine(_answerRoutine);
        _answerRoutine = StartRoutine(ShowAnswer(_onInvoke(input)));
        Toggle();
    }
}

Routine TerminalUI::ShowAnswer(std::string answer) {
    _outputText->SetText(answer);
    _outputText->SetActive(true);
    co_await WaitForSeconds(ANSWER_SECONDS);
    _outputText->SetActive(false);
}

} // namespace Orvane::inline TerminalDomain
