#pragma once

#include "framework/presentation/ui/base_screen_item.h"
#include "game/pellory.h"

namespace Orvane {
class IDevice;
} // namespace Orvane

namespace Pellory {

class ILevelService;

/// Asks the player to rate the game in the store.
class RateUsScreen final : public BaseScreenItem {
public:
    static constexpr std::string_view SCREEN_NAME = "RateUsScreen";

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    void OnInitialized() override;

private:
    void OnRateUsButtonClicked();

    ILevelService* _levelService = nullptr;
    IDevice* _device = nullptr;
};

} // namespace Pellory
