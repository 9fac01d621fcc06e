/*
 * Builds the world in which the rule tests run: real rule services registered over fakes for time,
 * remote values, ads, audio and screens. SetUp describes the engine and its files and ends in
 * Relaunch, which restarts the framework, hands the upgrade items their services and loads the
 * active restaurant. Renovate and EnterFestival then move between restaurants, and both close the
 * old one before they load the next.
 */
#include "tests/game/rules/rules_fixture.h"

#include <cmath>
#include <fstream>

#include "engine/scene/behaviour_registry.h"
#include "game/data/upgrade/base_upgrade_data_item.h"
#include "game/scene/environment/tip.h"
#include "game/services/cards/chest_service.h"
#include "game/services/cards/decoration_service.h"
#include "game/services/cards/hero_service.h"
#include "game/services/effect/booster_service.h"
#include "game/services/effect/particle_service.h"
#include "game/services/level/currency_service.h"
#include "game/services/level/level_service.h"
#include "game/services/restaurant/food_service.h"
#include "game/services/restaurant/gameplay_service.h"
#include "game/services/restaurant/idle_income_service.h"
#include "game/services/restaurant/npc_service.h"
#include "game/services/restaurant/restaurant_service.h"
#include "game/services/restaurant/tip_service.h"
#include "game/services/upgrade/upgrade_service.h"

namespace Pellory::RulesTesting {
namespace {

class TestPools final : public IPoolResources {
public:
    using Dependencies = Needs<Engine&>;

    explicit TestPools(Engine& engine) : _engine(engine) {}

    // Ignores the name asked for: every request is answered from the same document.
    Task<PoolManagerConfig> LoadResourceAsync(std::string) override {
        co_return PoolManagerConfig::Read(_engine.Assets().Document("TestPools"));
    }

private:
    Engine& _engine;
};

} // namespace

void RulesFixture::SetUp() {
    // Of the game's assets, only those that do not change when a restaurant is tuned.
    const std::filesystem::path assets = Testing::SourceDir() / "assets";
    setup.hasGameAssets = false;
    setup.host.assetFolders = {assets / "tables/cards", assets / "terms"};
    setup.fixtures = "tests/game/rules/fixtures";
    for (const char* file :
         {"tables/AudioConfig.json", "tables/TimeBaseBoosters.json", "templates/CoinTip.json", "art/world/tip.svg"}) {
        std::ifstream content(assets / file);
        // Each file is passed on by content under its relative path, so one file can be used
        // without the rest of its folder.
        setup.files.emplace_back(file, std::string(std::istreambuf_iterator<char>(content), {}));
    }
    Relaunch();
}

void RulesFixture::TearDown() {
    FrameworkFixture::TearDown();
    // Compared with the count taken when the fixture was built, since the counter is not reset
    // between tests. It is read after the base has torn down, so errors logged during shutdown
    // count too.
    EXPECT_EQ(Log::ErrorCount(), _errorsBefore);
}

void RulesFixture::AddServices(ServiceCollection& services) {
    GetEngine().Behaviours().Add<FakeDish>("FakeDish").Add<FakeCustomer>("FakeCustomer").Add<Tip>("Tip");
    // The fake time belongs to the fixture and outlives an engine, so it has to be pointed at the
    // clock of the one now running.
    time.clock = &GetEngine().Clock();

    // Services passed as objects belong to the fixture: a test can reach them, and their state
    // survives a relaunch. Those named only by type are created anew by the collection.
    services.AddSingleton<IRemoteService>(remote);
    services.AddSingleton<ITimeService>(time);
    services.AddSingleton<IAdvertiseService>(_ads);
    services.AddSingleton<IEconomyService>(_ads);
    services.AddSingleton<IAudioEffect>(player);
    services.AddSingleton<IRateUsService>(player);
    services.AddSingleton<ITutorialService>(player);
    services.AddSingleton<IScreenStack>(screens);
    services.AddSingleton<IAnalytic>(analytic);
    services.AddSingleton<IPoolResources, TestPools>();
    services.AddSingleton<ILevelFactory, FakeLevelFactory>();

    services.AddSingleton<IChestService, ChestService>();
    services.AddSingleton<ILevelService, LevelService>();
    services.AddSingleton<IFoodService, FoodService>();
    services.AddSingleton<ITipService, TipService>();
    services.AddSingleton<IIdleIncomeService, IdleIncomeService>();
    services.AddSingleton<IUpgradeService, UpgradeService>();
    services.AddSingleton<INpcService, NpcService>();
    services.AddSingleton<IRestaurantsService, RestaurantService>();
    services.AddSingleton<ICurrencyService, CurrencyService>();
    services.AddSingleton<IBoosterService, BoosterService>();
    services.AddSingleton<IDecorationService, DecorationService>();
    services.AddSingleton<IHeroService, HeroService>();
    services.AddSingleton<IParticleService, ParticleService>();
    services.AddSingleton<IGameplayService, GameplayService>();
}

void RulesFixture::Relaunch(TimeSpan away) {
    // The fixture holds this screen, so it would outlive the launch it was made in. It is dropped
    // before the services of that launch go.
    screens.idleScreen.reset();
    Restart(away);
    // This is static state shared by the upgrade items, so it must be given the new launch's
    // services before a level is loaded.
    BaseUpgradeDataItem::Initialization(Get<ILocalize>(), Levels(), Restaurant());
    EnterActiveLevel();
}

void RulesFixture::EnterActiveLevel() {
    Levels().LoadActiveLevel();
    Get<IGameplayService>().SetGameplayType(EGamplayType::Normal);
    StepFrame();
}

void RulesFixture::CloseLevel() {
    BroadcastEvent<EEventType::OnLevelClose>(Bus());
    Restaurant().ClearData(false);
}

void RulesFixture::Renovate() {
    // CloseLevel is not used here: its ClearData(false) would run before the renovation is
    // announced, and a renovation clears with true.
    BroadcastEvent<EEventType::OnLevelClose>(Bus());
    BroadcastEvent<EEventType::OnRenovateLevel>(Bus());
    Restaurant().ClearData(true);
    // Must come before EnterActiveLevel, which loads whichever level is active by then.
    Levels().UnlockNextLevel();
    EnterActiveLevel();
}

void RulesFixture::EnterFestival() {
    CloseLevel();
    // Set before the load, so that code asking for the type while the Fair loads already sees the
    // festival.
    Get<IGameplayService>().SetGameplayType(EGamplayType::Festival);
    Levels().LoadLevel("Fair", true);
    StepFrame();
}

FakeStation& RulesFixture::Unlock(EFoodType food) {
    // A list never moves its elements, so the stations registered with the food service and the
    // returned reference stay valid as more are added.
    FakeStation& station = _stations.emplace_back(food);
    Upgrades().UnlockDevice(food);
    Foods().RegisterFoodMakerExist(station);
    Foods().RegisterFoodMaker(station);
    return station;
}

void RulesFixture::LevelUp(EFoodType food, int times) {
    for (int i = 0; i < times; ++i) {
        Upgrades().UpgradeFoodMaker(food);
    }
}

double ValueOf(CurrencyCarrier amount) {
    // The unit counts powers of a thousand: 2.5 in unit 2 is 2.5 * 1000 * 1000 = 2500000.
    return amount.BaseValue() * std::pow(1000.0, amount.BaseUnit());
}

} // namespace Pellory::RulesTesting
