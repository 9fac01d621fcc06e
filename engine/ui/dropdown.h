#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace Orvane {

class Input;
class Label;

/// A button that unfolds a list of options. Its parts are the label "caption", the "list" that is shown while it is
/// open, "items" in that list, and a "backdrop" button behind them that folds it again.
class Dropdown final : public Button {
public:
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    /// Clamped to the options. Raises ValueChanged if that is a change.
    void SetValue(int value);
    bool IsOpen() const { return _list->IsActiveSelf(); }

    Signal<int> ValueChanged;

private:
    void Configure(const JsonView& settings) override;
    void Awake() override;
    void OnDisable() override;
    void OnClick() override { _list->SetActive(true); }
    void OnInput();
    void Close() { _list->SetActive(false); }

    Input* _input = nullptr;
    Label* _caption = nullptr;
    SceneObject* _list = nullptr;
    SceneObject* _items = nullptr;
    std::string _itemTemplate;
    std::vector<std::string> _options;
    int _value = 0;
};

} // namespace Orvane
