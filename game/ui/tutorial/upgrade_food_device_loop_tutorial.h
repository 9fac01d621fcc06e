#pragma once

#include "game/ui/tutorial/station_session.h"

namespace Pellory {

class ICurrencyService;

/// Points at a station's next level whenever the wallet can pay for it, until the station has passed a set level.
class UpgradeFoodDeviceLoopTutorial final : public StationSession {
public:
    void Fields(Archive& archive) override;

private:
    void Begin(IServiceProvider& services) override;
    std::string_view StepName() const override { return "UpgradeLoop"; }

    void SetListening(bool isListening);
    void OnCoinValueChanged(const CoinCurrency& wallet);
    void OnOpeningUpgradeScreen(std::string_view screenName);
    void OnDeviceUpgraded(EFoodType foodType, int levelBefore);
    void ShowNextFrame();
    void Show();
    void Hide();

    ICurrencyService* _currencyService = nullptr;
    int _maxLevel = 0;
};

} // namespace Pellory
