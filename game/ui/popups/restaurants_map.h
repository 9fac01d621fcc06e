#pragma once

#include <optional>
#include <vector>

#include "framework/core/event/i_event.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/ui/base_screen_item.h"
#include "game/ui/popups/cheat_button.h"

namespace Orvane {
class ScrollView;
} // namespace Orvane

namespace Pellory {

class ILevelService;
class RestaurantItem;

/// All the restaurants in order, with those that the player has reached in colour.
class RestaurantsMap final : public BaseScreenItem {
public:
    static constexpr std::string_view SCREEN_NAME = "RestaurantsMap";

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    void OnInitialized() override;
    void OnShow(Action<> onClose, bool showAnimation) override;

    const std::vector<SceneObject*>& TutorialItems() const { return _tutorialItems; }
    void BringDownScroll() const;
    /// Lights the restaurants that bring something new, in place of the current one.
    void ActiveTutorialObjects(bool active) const;

private:
    void Configure(const JsonView& settings) override;
    void OnCloseClicked();
    void Report(std::string_view key) const;

    std::vector<RestaurantItem*> _restaurantItems;
    std::vector<SceneObject*> _tutorialItems;
    ScrollView* _scrollRect = nullptr;
    SceneObject* _descriptionObject = nullptr;
    std::optional<CheatButton> _cheatButton;

    ILevelService* _levelService = nullptr;
    IAnalytic* _analytic = nullptr;
    ILocalize* _localizeSystem = nullptr;
    IEvent* _event = nullptr;
};

} // namespace Pellory
