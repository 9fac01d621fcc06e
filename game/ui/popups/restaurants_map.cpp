/*
 * Fills a fixed row of map items from the level data each time the map is shown, then scrolls to
 * the active restaurant. An item's position in the row is its level index, so the items must lie
 * in the scene in level order. For a tutorial, ActiveTutorialObjects swaps the light on the
 * current restaurant for lights on those with new features.
 */
#include "game/ui/popups/restaurants_map.h"

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/common/event_extension.h"
#include "game/data/config/level_data_collection.h"
#include "game/data/keys/analytic_keys.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_remote_service.h"
#include "game/ui/popups/restaurant_item.h"

namespace Pellory {

void RestaurantsMap::Configure(const JsonView&) {
    _restaurantItems = PartsIn<RestaurantItem>("scroll/content");
    _scrollRect = Part<ScrollView>("scroll");
    _descriptionObject = Part("description");
    _tutorialItems = {&_scrollRect->Object(), _descriptionObject};
}

void RestaurantsMap::OnInitialized() {
    BaseScreenItem::OnInitialized();
    IServiceProvider& services = *ServiceProvider();
    services.SetProperties(_levelService, _analytic, _localizeSystem, _event);
    Part<Button>("closeButton")->Clicked.Add({this, &RestaurantsMap::OnCloseClicked});
    // CheatButton takes its services in its constructor, so the optional stays empty until the
    // provider can be asked here.
    _cheatButton.emplace(*Part<Button>("cheatButton"), services.GetRequiredService<ICurrencyService>(),
                         services.GetRequiredService<IRemoteService>(), *_analytic);
}

void RestaurantsMap::OnShow(Action<> onClose, bool showAnimation) {
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);
    const int active = _levelService->ActiveLevelIndex();
    int index = 0;
    for (RestaurantItem* item : _restaurantItems) {
        // Items beyond the number of levels are hidden and get no data, as there is no level to
        // look up for them.
        item->SetActive(index < _levelService->LevelCount());
        if (index < _levelService->LevelCount()) {
            const LevelBaseData& level = _levelService->GetLevelBaseData(index);
            item->SetPicture(level.IconSprite());
            // With active at 2, indexes 0 to 2 count as reached, index 2 is current, and it shows
            // the number 3.
            item->SetData(active >= index, _localizeSystem->GetTermTranslation(level.LocalizeKey()), index + 1,
                          active == index);
        }
        ++index;
    }
    // There may be more levels than items, and then the active one has no item to scroll to.
    if (std::cmp_less(active, _restaurantItems.size())) {
        _scrollRect->ScrollTo(_restaurantItems[static_cast<std::size_t>(active)]->Object());
    }
    BroadcastEvent<EEventType::OnScreenOpened>(*_event, SCREEN_NAME);
    Report(AnalyticKeys::MAP_START);
}

void RestaurantsMap::BringDownScroll() const {
    _scrollRect->SetNormalizedPosition(0.0f);
}

void RestaurantsMap::ActiveTutorialObjects(bool active) const {
    _descriptionObject->SetActive(active);
    for (const RestaurantItem* item : _restaurantItems) {
        // The two lights take opposite values, so calling this with false brings back the light
        // that SetData gave the current restaurant.
        item->ActiveCurrentLevelLight(!active);
        item->ActiveFeatureLight(active);
    }
}

void RestaurantsMap::OnCloseClicked() {
    CloseSelf();
    Report(AnalyticKeys::MAP_CLOSE);
}

void RestaurantsMap::Report(std::string_view key) const {
    AnalyticExtension::CustomEvent(*_analytic, AnalyticKeys::CreateKey(key, _levelService->ActiveLevelIndex()));
}

} // namespace Pellory
