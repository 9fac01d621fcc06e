/*
 * Keeps a list of option buttons in step with the option strings. Configure finds the parts and
 * Awake builds the items from them, so that order matters. Being open is nothing more than the
 * list being active. A click on an item ends in SetValue, which updates the caption and reports a
 * change.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/ui/label.h"

namespace Orvane {

void Dropdown::Configure(const JsonView& settings) {
    Button::Configure(settings);
    _caption = Part<Label>("caption");
    _list = Part("list");
    _items = Part("items");
    _itemTemplate = settings.Get<std::string>("item");
    settings.Read("options", _options);
    settings.Read("value", _value);
    Part<Button>("backdrop")->Clicked.Add({this, &Dropdown::Close});
}

void Dropdown::Awake() {
    _input = &GetEngine().GetSystem<Input>();
    _input->Arrived.Add({this, &Dropdown::OnInput});
    SetOptions(_options);
    Close();
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    Close();
}

void Dropdown::OnInput() {
    // Tested in this order, so a closed dropdown leaves the back key to others.
    if (IsOpen() && _input->ConsumeBack()) {
        Close();
    }
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    for (const std::unique_ptr<SceneObject>& item : _items->Children()) {
        item->Destroy();
    }
    for (int index = 0; const std::string& option : _options) {
        SceneObject& item = GetEngine().Instantiate(_itemTemplate, _items);
        item.SetName("option" + std::to_string(index));
        item.GetBehaviourInChildren<Label>()->SetText(option);
        // The index is captured by value because the loop goes on counting. Closing first means
        // that ValueChanged handlers find the list folded.
        item.GetBehaviour<Button>()->Clicked.Add({this, [this, index] {
                                                      Close();
                                                      SetValue(index);
                                                  }});
        ++index;
    }
    // Fits the old value to the new options: 4 becomes 2 when three are left, and that raises
    // ValueChanged. The caption is renewed even if the number stays.
    SetValue(_value);
}

void Dropdown::SetValue(int value) {
    // Without options the upper bound is 0, not -1, so the value is 0.
    value = std::clamp(value, 0, std::max(0, static_cast<int>(_options.size()) - 1));
    _caption->SetText(_options.empty() ? std::string_view() : _options[static_cast<std::size_t>(value)]);
    if (std::exchange(_value, value) != value) {
        ValueChanged(value);
    }
}

} // namespace Orvane
