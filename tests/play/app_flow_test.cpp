/*
 * Walks the game from restaurant to restaurant by broadcasting the events of a level's end, then
 * checks where the player stands, when a rating is asked for and how two players share one
 * backend. A move ends only when the loading screen has come and gone, so the checks after it see
 * the new restaurant. The restaurant index starts at 0.
 */
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/data/common/event_extension.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_profile_service.h"
#include "game/services/abstraction/i_rate_us_service.h"
#include "game/services/abstraction/i_resource_service.h"
#include "platform/local/backend/backend_store.h"
#include "tests/support/playtest_fixture.h"

namespace Pellory::Testing {
namespace {

class AppFlowTest : public PlaytestFixture {
protected:
    void SetUp() override { Start(); }

    void MoveOn() {
        Get<IScreenStack>().ClearScreens(false);
        BroadcastEvent<EEventType::OnLevelClose>(Get<IEvent>());
        BroadcastEvent<EEventType::OnRenovateLevel>(Get<IEvent>());
        EXPECT_TRUE(IsOpen("LoadingScreen"));
        WaitUntil([this] { return !IsOpen("LoadingScreen"); });
    }

    /// On the main screen, where alone it is asked.
    bool AsksForARating() {
        Get<IScreenStack>().ClearScreens(false);
        Get<IRateUsService>().ShowRateUs();
        const bool isAsking = IsOpen("RateUsScreen");
        // Closed again so that the next question starts with no such screen open.
        Get<IScreenStack>().CloseScreen("RateUsScreen", false);
        return isAsking;
    }
};

TEST_F(AppFlowTest, RenovationsLeadThroughEveryRestaurantAndNoFurther) {
    const int last = Get<ILevelService>().LevelCount() - 1;
    for (int index = 1; index <= last; ++index) {
        MoveOn();
        EXPECT_EQ(State().restaurant, index);
    }
    // Sent directly, since MoveOn would expect a loading screen, which must not come after the
    // last restaurant.
    BroadcastEvent<EEventType::OnRenovateLevel>(Get<IEvent>());
    EXPECT_FALSE(IsOpen("LoadingScreen"));
    EXPECT_EQ(State().restaurant, last);
}

TEST_F(AppFlowTest, ARatingIsAskedForOnceInEachRestaurantFromTheThird) {
    // Index 1 is the second restaurant, too early; index 2 is the third.
    MoveOn();
    EXPECT_FALSE(AsksForARating());
    MoveOn();
    EXPECT_TRUE(AsksForARating());
    Restart();
    EXPECT_FALSE(AsksForARating());
    MoveOn();
    EXPECT_TRUE(AsksForARating());

    Get<ILevelService>().SetIsRateUsSeen(true);
    MoveOn();
    EXPECT_FALSE(AsksForARating());
}

TEST_F(AppFlowTest, TwoFoldersOnOneSeedAndOneBackendFileAreTwoPlayers) {
    const TempDir shared;
    shared.Write("settings.json", R"({"backend_path": "shared.sqlite"})");
    setup.settings = ReadSettings(shared.Path() / "settings.json");
    for (const auto& [name, cups] : {std::pair{"Ada", 900'000}, {"Bo", 800'000}}) {
        setup.dataFolder = shared.Path() / name;
        Restart();
        Get<IProfileService>().SetDisplayName(name, {});
        Get<IResourceService>().SendScore(cups, "cups", {});
        Wait(0.2);
    }
    // Were both taken for one player, there would be one row here and not two.
    const Leaderboard top = Platform().backend.Store().Rows("cups", 0, 2);
    EXPECT_EQ(top.at(0).displayName, "Ada");
    EXPECT_EQ(top.at(1).displayName, "Bo");
    // The game runs in a folder under shared, which goes out of scope before the fixture is torn
    // down.
    Stop();
}

} // namespace
} // namespace Pellory::Testing
