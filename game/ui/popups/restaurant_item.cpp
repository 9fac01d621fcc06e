/*
 * Draws one restaurant on the map from the data that RestaurantsMap passes in. Configure finds the
 * parts and reads the background names and the new-feature flag from the settings, so it must run
 * before the other methods. SetData then sets the whole look, and the two light methods adjust it
 * afterwards.
 */
#include "game/ui/popups/restaurant_item.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/common/string_extension.h"

namespace Pellory {

void RestaurantItem::Configure(const JsonView& settings) {
    _itemImage = Part<Image>("itemImage");
    _labelBackground = Part<Image>("labelBackground");
    _restaurantNameLabel = Part<Label>("restaurantNameLabel");
    _restaurantNumberLabel = Part<Label>("restaurantNumberLabel");
    _currentRestaurantObject = Part("currentRestaurant");
    _tutorialLightObject = Part("tutorialLight");
    _lock = Part("lock");
    settings.Read("reachedBackground", _labelBackgroundActive);
    settings.Read("aheadBackground", _labelBackgroundDeactive);
    settings.Read("currentBackground", _labelBackgroundCurrent);
    settings.Read("hasNewFeature", _hasNewFeature);
}

void RestaurantItem::SetData(bool isActive, std::string_view restaurantName, int restaurantNumber,
                             bool isCurrentRestaurant) {
    // Kept because ActiveCurrentLevelLight is called later without being told which restaurant is
    // current.
    _isCurrentRestaurant = isCurrentRestaurant;
    _itemImage->SetGreyscale(!isActive);
    _lock->SetActive(!isActive);
    _restaurantNameLabel->SetText(restaurantName);
    _restaurantNumberLabel->SetText(StringExtension::ToCachNumberString(restaurantNumber));
    _currentRestaurantObject->SetActive(isCurrentRestaurant);
    SetBackground(isActive, isCurrentRestaurant);
}

void RestaurantItem::SetPicture(std::string_view sprite) const {
    _itemImage->SetSprite(sprite);
}

void RestaurantItem::SetBackground(bool isActive, bool isCurrentRestaurant) const {
    const std::string& other = isActive ? _labelBackgroundActive : _labelBackgroundDeactive;
    // Being current outranks being reached: a current item gets the current background whatever
    // isActive says.
    _labelBackground->SetSprite(isCurrentRestaurant ? _labelBackgroundCurrent : other);
}

void RestaurantItem::ActiveCurrentLevelLight(bool active) const {
    // Passing true lights only the current restaurant, so the map can call this on every item
    // alike.
    _currentRestaurantObject->SetActive(active && _isCurrentRestaurant);
}

void RestaurantItem::ActiveFeatureLight(bool active) const {
    // Shows the light only on items whose settings mark a new feature.
    _tutorialLightObject->SetActive(active && _hasNewFeature);
}

} // namespace Pellory
