/*
 * Declares the map item, a plain Behaviour and not a screen. Its setters are const because they
 * change the parts they point to and not the item's own fields; SetData is the exception, as it
 * stores which item is current.
 */
#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "game/pellory.h"

namespace Orvane {
class Image;
class Label;
} // namespace Orvane

namespace Pellory {

/// One stop on the map of restaurants.
class RestaurantItem final : public Behaviour {
public:
    /// `isActive` says that the player has reached it.
    void SetData(bool isActive, std::string_view restaurantName, int restaurantNumber, bool isCurrentRestaurant);
    void SetPicture(std::string_view sprite) const;
    void SetBackground(bool isActive, bool isCurrentRestaurant) const;
    void ActiveCurrentLevelLight(bool active) const;
    void ActiveFeatureLight(bool active) const;

private:
    void Configure(const JsonView& settings) override;

    Image* _itemImage = nullptr;
    Image* _labelBackground = nullptr;
    Label* _restaurantNameLabel = nullptr;
    Label* _restaurantNumberLabel = nullptr;
    SceneObject* _currentRestaurantObject = nullptr;
    SceneObject* _tutorialLightObject = nullptr;
    SceneObject* _lock = nullptr;
    // Sprite names for a reached, an unreached and the current restaurant, read from the settings
    // in Configure.
    std::string _labelBackgroundActive;
    std::string _labelBackgroundDeactive;
    std::string _labelBackgroundCurrent;
    bool _hasNewFeature = false;
    bool _isCurrentRestaurant = false;
};

} // namespace Pellory
