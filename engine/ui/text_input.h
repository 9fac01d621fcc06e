#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_handlers.h"

namespace Orvane {

class Input;
class Label;
struct InputEvent;

/// One line for the player to type, shown by the left-aligned label "text", with a "caret" at its end and an optional
/// "placeholder". Enter submits it, and so does leaving it changed; the back key restores what it was.
class TextInput final : public Behaviour, public IPointerHandler {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    /// In characters; 0 sets no limit.
    void SetCharacterLimit(int limit);

    bool IsFocused() const { return _isFocused; }
    /// Starts taking the keyboard.
    void Activate();

    Signal<const std::string&> Submitted;

private:
    void Configure(const JsonView& settings) override;
    void Awake() override;
    void OnDisable() override { Blur(); }
    void Update() override;
    void OnPointerClick(const PointerEvent&) override { Activate(); }

    void OnInput();
    void Apply(const InputEvent& event);
    bool IsFull() const;
    void EraseLastCharacter();
    void Submit();
    void Blur();

    Input* _input = nullptr;
    Label* _label = nullptr;
    SceneObject* _caret = nullptr;
    SceneObject* _placeholder = nullptr;
    std::string _text;
    std::string _textBeforeEditing;
    int _characterLimit = 0;
    float _blinkTime = 0.0f;
    bool _isFocused = false;
    bool _isUntouched = false;
};

} // namespace Orvane
