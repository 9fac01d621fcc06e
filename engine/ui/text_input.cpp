/*
 * Edits a line of text at its end. Activate takes the focus and starts the updates that blink the
 * caret; from then on OnInput hands arriving events to Apply, until Enter, a pointer press or the
 * back key ends the editing through Blur. Every change of the text goes through SetText, which
 * keeps the limit, the label and the placeholder in step.
 */
#include "engine/ui/text_input.h"

#include <cmath>

#include "engine/base/text.h"
#include "engine/base/utf8.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/ui/label.h"

namespace Orvane {
namespace {

constexpr float BLINK_SECONDS = 1.0f;

} // namespace

void TextInput::Configure(const JsonView& settings) {
    _label = Part<Label>("text");
    _caret = Part("caret");
    _placeholder = OptionalPart("placeholder");
    settings.Read("limit", _characterLimit);

    TextStyle style = _label->Style();
    // Without this, typed markup would be interpreted instead of shown as typed.
    style.markup = false;
    _label->SetStyle(style);
    SetText(_label->Text());
    Blur();
}

void TextInput::Awake() {
    _input = &GetEngine().GetSystem<Input>();
    _input->Arrived.Add({this, &TextInput::OnInput});
}

void TextInput::SetText(std::string_view text) {
    // The new string is complete before the old one is replaced, so the argument may be a view
    // into _text, as it is from EraseLastCharacter.
    _text = std::string(_characterLimit > 0 ? FirstCharacters(text, static_cast<std::size_t>(_characterLimit)) : text);
    _label->SetText(_text);
    // Restarts the blink in its visible half, so the caret stays in sight during typing.
    _blinkTime = 0.0f;
    if (_placeholder) {
        _placeholder->SetActive(_text.empty());
    }
}

void TextInput::SetCharacterLimit(int limit) {
    _characterLimit = limit;
    SetText(_text);
}

void TextInput::Activate() {
    // A field that already has the focus keeps its first copy of the text, the one the back key
    // restores.
    if (IsRunning() && !std::exchange(_isFocused, true)) {
        _textBeforeEditing = _text;
        _isUntouched = true;
        _blinkTime = 0.0f;
        SetUpdating(true);
    }
}

void TextInput::Update() {
    _blinkTime = std::fmod(_blinkTime + GetEngine().Time().unscaledDelta, BLINK_SECONDS);
    _caret->SetActive(_blinkTime < BLINK_SECONDS * 0.5f);
    RectTransform::Of(*_caret).SetAnchoredPosition({_label->TextSize().x, 0.0f});
}

void TextInput::OnInput() {
    for (const InputEvent& event : _input->Events()) {
        // Checked for each event, since one of them may end the editing and the rest of the batch
        // must then be ignored.
        if (_isFocused) {
            Apply(event);
        }
    }
}

void TextInput::Apply(const InputEvent& event) {
    using EKind = InputEvent::EKind;
    if (event.kind == EKind::Text) {
        // Typing into a field that was full from the start would do nothing at all, so it starts over.
        const bool startsOver = std::exchange(_isUntouched, false) && IsFull();
        // With a limit of 5, a first "a" typed after "Hello" leaves "a", but after "Hell" it makes
        // "Hella". The flag is cleared either way, so later typing into the full field is cut off.
        SetText(startsOver ? event.text : _text + event.text);
    } else if (event.kind == EKind::PointerDown) {
        // Any press counts, even one on the field itself; a click there then starts editing anew.
        _text != _textBeforeEditing ? Submit() : Blur();
    } else if (event.kind != EKind::Key) {
        return;
    } else if (event.key == EKey::Backspace) {
        EraseLastCharacter();
    } else if (event.key == EKey::Enter) {
        Submit();
    } else if (event.key == EKey::Back) {
        _input->ConsumeBack();
        SetText(_textBeforeEditing);
        Blur();
    }
}

bool TextInput::IsFull() const {
    return _characterLimit > 0 && CountCharacters(_text) >= _characterLimit;
}

void TextInput::EraseLastCharacter() {
    std::string_view text = _text;
    // Removes a whole UTF-8 character: for a two-byte "é" the loop drops the second byte and the
    // line after it the first. The empty check there keeps size() - 1 from wrapping round.
    while (!text.empty() && IsContinuationByte(text.back())) {
        text.remove_suffix(1);
    }
    SetText(text.substr(0, text.empty() ? 0 : text.size() - 1));
}

void TextInput::Submit() {
    // Blurred first, so that a handler can activate the field again; it gets a copy, which stays
    // the same if it calls SetText.
    Blur();
    Submitted(std::string(_text));
}

void TextInput::Blur() {
    _isFocused = false;
    _caret->SetActive(false);
    SetUpdating(false);
}

} // namespace Orvane
