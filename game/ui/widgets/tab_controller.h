#pragma once

#include <string>
#include <vector>

#include "engine/graphics/text_layout.h"
#include "engine/scene/behaviour.h"
#include "game/pellory.h"

namespace Orvane {
class Button;
class Label;
} // namespace Orvane

namespace Pellory {

/// A tab's button and caption, and its page if it has one.
class Tab {
public:
    Tab(Button& tabButton, Label& tabLabel, SceneObject* root)
        : _tabButton(&tabButton), _tabLabel(&tabLabel), _root(root) {}

    Button& TabButton() const { return *_tabButton; }
    Label& TabLabel() const { return *_tabLabel; }
    SceneObject* Root() const { return _root; }

private:
    Button* _tabButton;
    Label* _tabLabel;
    SceneObject* _root;
};

/// Its child buttons as tabs, of which one looks selected. `pages` names their pages in the same order.
class TabController final : public Behaviour {
public:
    void Initialization(Action<int> onTabSelected);
    void SelectFirstTab() { OnTabButtonClicked(0); }
    void OnTabButtonClicked(int index);
    /// Changes the look and the page without telling the owner.
    void ActiveTab(int index);

private:
    struct Look {
        void Read(const JsonView& settings, const TextStyle& caption);

        Color color;
        TextStyle text;
        std::string sprite;
    };

    void Configure(const JsonView& settings) override;

    Look _selectedLook;
    Look _otherLook;
    std::vector<Tab> _tabs;
    Action<int> _onTabSelected;
};

} // namespace Pellory
