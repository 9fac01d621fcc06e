#pragma once

#include "game/ui/tutorial/guided_session.h"

namespace Pellory {

class IRestaurantsService;

/// Leads through the first renovation, once the restaurant has earned it.
class LevelCompeleteTutorial final : public GuidedSession {
private:
    void Begin(IServiceProvider& services) override;
    std::string_view StepName() const override { return "RenovateDone"; }

    void SetWatching(bool isWatching);
    void OnCoinValueChanged(const CoinCurrency& wallet);
    void OnDeviceUpgraded(EFoodType foodType, int levelBefore);
    void Check();
    void OnPopupOpened();
    void OnLevelClose();

    IRestaurantsService* _restaurantsService = nullptr;
    bool _isWatching = false;
};

} // namespace Pellory
