#pragma once

#include <list>

#include "engine/base/log.h"
#include "game/data/common/event_extension.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_food_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_restaurants_service.h"
#include "game/services/abstraction/i_upgrade_service.h"
#include "tests/game/rules/fake_scene.h"
#include "tests/game/rules/fake_services.h"
#include "tests/support/framework_fixture.h"

namespace Pellory::RulesTesting {

/// The real rule services and storage, over the small restaurants in fixtures/. Starts in the first, the Stand.
class RulesFixture : public Testing::FrameworkFixture {
protected:
    void SetUp() override;
    /// No test here expects an error to be logged.
    void TearDown() override;
    void AddServices(ServiceCollection& services) override;

    /// Quits, lets `away` pass, starts and loads the active restaurant.
    void Relaunch(TimeSpan away = {});
    void EnterActiveLevel();
    void CloseLevel();
    /// These two do what the screens and the game manager would.
    void Renovate();
    void EnterFestival();

    /// Unlocks the maker and sets its first station up.
    FakeStation& Unlock(EFoodType food);
    void LevelUp(EFoodType food, int times);

    IEvent& Bus() const { return Get<IEvent>(); }
    IRestaurantsService& Restaurant() const { return Get<IRestaurantsService>(); }
    IUpgradeService& Upgrades() const { return Get<IUpgradeService>(); }
    ICurrencyService& Wallet() const { return Get<ICurrencyService>(); }
    ILevelService& Levels() const { return Get<ILevelService>(); }
    IFoodService& Foods() const { return Get<IFoodService>(); }
    std::string Coins() const { return Wallet().CoinCount().ToString(); }

    FakeRemote remote;
    FakeTime time;
    FakePlayer player;
    FakeScreens screens;
    FakeAnalytic analytic;

private:
    const int _errorsBefore = Log::ErrorCount();
    NoAds _ads;
    std::list<FakeStation> _stations;
};

/// An amount as one number, for comparing with a calculation by hand.
double ValueOf(CurrencyCarrier amount);

} // namespace Pellory::RulesTesting
