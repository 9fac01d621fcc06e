/*
 * Builds a tab for each button, pairs it by position with a page, and switches looks and pages. A
 * click and SelectFirstTab both go through OnTabButtonClicked, which updates the tabs before it
 * calls the callback given to Initialization.
 */
#include "game/ui/widgets/tab_controller.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ui/widgets/nearby_part.h"

namespace Pellory {

void TabController::Look::Read(const JsonView& settings, const TextStyle& caption) {
    settings.Read("color", color);
    settings.Read("sprite", sprite);
    // The caption's style goes in first and the settings are read over it.
    text = caption;
    text.Read(settings);
}

void TabController::Configure(const JsonView& settings) {
    const std::vector<JsonView> pages = settings["pages"].Items();
    for (Button* button : PartsIn<Button>({})) {
        // The size of _tabs is the index of the tab being built: with three buttons and two pages,
        // the third tab gets a null page.
        SceneObject* page = _tabs.size() < pages.size() ? &FindNearbyPart(Object(), pages[_tabs.size()]) : nullptr;
        _tabs.emplace_back(*button, *Part<Label>(button->Object().Name() + "/label"), page);
    }
    const TextStyle caption = _tabs.empty() ? TextStyle() : _tabs.front().TabLabel().Style();
    _selectedLook.Read(settings["selected"], caption);
    _otherLook.Read(settings["other"], caption);
}

void TabController::Initialization(Action<int> onTabSelected) {
    _onTabSelected = std::move(onTabSelected);
    for (int index = 0; const Tab& tab : _tabs) {
        // The index is captured by value, so each handler keeps its own tab's position after the
        // loop has moved on.
        tab.TabButton().Clicked.Add({this, [this, index] { OnTabButtonClicked(index); }});
        ++index;
    }
}

void TabController::OnTabButtonClicked(int index) {
    ActiveTab(index);
    _onTabSelected(index);
}

void TabController::ActiveTab(int index) {
    for (int position = 0; const Tab& tab : _tabs) {
        const bool isSelected = position++ == index;
        const Look& look = isSelected ? _selectedLook : _otherLook;
        tab.TabLabel().SetColor(look.color);
        tab.TabLabel().SetStyle(look.text);
        if (Image* image = tab.TabButton().Object().GetBehaviour<Image>(); image && !look.sprite.empty()) {
            image->SetSprite(look.sprite);
        }
        if (tab.Root()) {
            tab.Root()->SetActive(isSelected);
        }
        // The selected tab cannot be pressed again until another one is chosen.
        tab.TabButton().SetInteractable(!isSelected);
    }
}

} // namespace Pellory
