#pragma once

#include "game/ui/tutorial/guided_session.h"

namespace Pellory {

class ICurrencyService;
class IUpgradeService;
class IUserInterfaceService;
class UpgradeScreen;

/// The first purchase from the upgrade list, as soon as the wallet can pay for it.
class FirstGameUpgradeTutorial final : public GuidedSession {
public:
    /// With fewer items left, the player has evidently found the list alone.
    static constexpr int MIN_AVAILABLE_UPGRADES = 3;

    void Fields(Archive& archive) override;

private:
    void Begin(IServiceProvider& services) override;
    std::string_view StepName() const override { return _tutorialSuffix; }

    bool IsDue() const;
    void Show();
    void PointIntoList(EDarkPanel darkPanel);
    void PointAtFirstItem(EDarkPanel darkPanel);
    void SetListeningToList(bool isListening);
    void OnScreenOpenedAgain(std::string_view screenName);
    void OnItemBought(const IUpgradeDataItem& item);

    ICurrencyService* _currencyService = nullptr;
    IUpgradeService* _upgradeService = nullptr;
    IUserInterfaceService* _userInterfaceService = nullptr;

    int _requiredLevel = 0;
    std::string _tutorialSuffix;
    UpgradeScreen* _upgradeScreen = nullptr;
};

} // namespace Pellory
