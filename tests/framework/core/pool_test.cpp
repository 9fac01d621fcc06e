/*
 * Tests the pools that hand out behaviours, scene objects and plain class instances and take them
 * back for reuse. StartWith puts a pool configuration into the setup and starts the framework,
 * after which the tests get and return items through IPool. Guest records its callbacks in order,
 * which shows when it was initialised, taken and given back.
 */
#include "engine/base/log.h"
#include "framework/core/pool/class_pool_group.h"
#include "framework/core/pool/i_initializable.h"
#include "framework/core/pool/injectable.h"
#include "framework/core/pool/pool_data.h"
#include "tests/support/framework_fixture.h"

namespace Orvane {
namespace {

struct Guest : Behaviour, IPoolable, IInitializable {
    std::string_view PoolName() const override { return "Guest"; }
    void Initialize(IServiceProvider&) override { life += "init "; }
    void OnPopOut() override { life += "out "; }
    void OnEnable() override { life += "on "; }
    void OnDisable() override { life += "off "; }
    void OnPushBack() override { life += "back "; }

    std::string life;
};

struct Coin : Behaviour, Injectable<Coin> {
    // Guest is a behaviour and not a service, so the optional argument must come in as null.
    // Otherwise the pool is not stored, and the test that compares it fails.
    void Initialize(IPool& thePool, Guest* unregistered) { pool = unregistered ? nullptr : &thePool; }

    IPool* pool = nullptr;
};

class PoolTest : public Testing::FrameworkFixture {
protected:
    void AddServices(ServiceCollection&) override { GetEngine().Behaviours().Add<Guest>("Guest").Add<Coin>("Coin"); }

    void StartWith(std::string config) {
        // The setup has to be complete before Start.
        usesPoolConfig = true;
        setup.hasGameAssets = false;
        setup.files = {{"PoolConfig.json", config},
                       {"AudioConfig.json", "{}"},
                       {"All.set.json", R"({"Guest": {"Guest": {}}, "Coin": {"Coin": {}}})"}};
        Start();
    }

    Log::Capture log;
};

TEST_F(PoolTest, BehavioursAreInitialisedOnceAndServedFirstInFirstOut) {
    StartWith(R"({"_behaviorPoolData": [{"_poolCount": 1, "_behavior": "Guest"}, {"_behavior": "Coin"}]})");
    IPool& pool = Get<IPool>();
    // One Guest is prepared by the configuration, so the second request has to create another.
    Guest* readyMade = pool.GetGameBehavior<Guest>("Guest");
    Guest* extra = pool.GetGameBehavior<Guest>("Guest");
    // They go back in the opposite order, so the queue then holds extra followed by readyMade.
    for (Guest* guest : {extra, readyMade}) {
        pool.AddGameBehavior(*guest);
        EXPECT_EQ(guest->life, "init out on off back ");
    }
    // Extra is already waiting, so this changes nothing: the queue serves extra and readyMade once
    // each, and the third request creates a new Guest.
    pool.AddGameBehavior(*extra);
    EXPECT_EQ(pool.GetGameBehavior<Guest>("Guest"), extra);
    EXPECT_EQ(pool.GetGameBehavior<Guest>("Guest"), readyMade);
    EXPECT_NE(pool.GetGameBehavior<Guest>("Guest"), extra) << "given back twice, but queued once";
    EXPECT_EQ(pool.GetGameBehavior<Coin>("Coin")->pool, &pool);

    EXPECT_EQ(pool.GetGameBehavior<Guest>("Ghost"), nullptr);
    EXPECT_TRUE(log.Contains("There is no Ghost behavior queue type in poolManager"));
}

TEST_F(PoolTest, ACopyDestroyedWhileIdleIsReplaced) {
    StartWith(R"({"_objectPoolData": [{"_poolCount": 1, "_prefab": "Coin"}]})");
    SceneObject* coin = Get<IPool>().GetGameObject("Coin");
    Get<IPool>().AddGameObject(*coin, "Coin");
    // The only prepared coin is destroyed while it lies in the pool, so the next request has to be
    // met with a different, active one.
    coin->Destroy();
    StepFrame();
    EXPECT_TRUE(Get<IPool>().GetGameObject("Coin")->IsActiveInHierarchy());
}

TEST_F(PoolTest, AMissingTemplateFailsTheStartInsteadOfHangingIt) {
    EXPECT_THROW(StartWith(R"({"_objectPoolData": [{"_poolCount": 1, "_prefab": "Nothing"}]})"), DataError);
}

TEST(ClassPoolGroup, ReusesWhatIsGivenBack) {
    int createdCount = 0;
    ClassPoolGroup<Behaviour> group;
    group.SetupGroup<Coin>(1, Action<Coin&>::Unowned([&](Coin&) { ++createdCount; }));
    // The item taken here goes straight back, so the next GetItem finds it and the creation count
    // stays at 1.
    group.AddItem(group.GetItem<Coin>());
    EXPECT_TRUE(group.GetItem<Coin>());
    EXPECT_EQ(createdCount, 1);
}

// Large values must not spill into a neighbouring field: the 0 between 1023 and 2047 stays 0, and
// the 5 beside 2047 stays 5.
static_assert(PoolData(1023, 0, 2047).TypeUniqueId() == 0 && PoolData(0, 2047, 5).SubTypeId() == 5);

} // namespace
} // namespace Orvane
