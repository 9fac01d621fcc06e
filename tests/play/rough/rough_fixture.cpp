/*
 * Brings a game to a chosen stage, judges whether play still gets anywhere, and copies the save
 * folder out and back. Reach starts the game and speeds it along with gifts and broadcast events,
 * using RenovateQuickly for the first restaurants and JoinFestival for the last stage. The helpers
 * act on the running game, except for the two that handle save files.
 */
#include "tests/play/rough/rough_fixture.h"

#include <cstdlib>

#include "engine/base/file_system.h"
#include "engine/base/text.h"
#include "game/data/common/event_extension.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_restaurants_service.h"
#include "game/services/abstraction/i_upgrade_service.h"

namespace Pellory::Testing {
namespace {

constexpr int LATE_RESTAURANT = 5;

// An unset variable gives 1, so a plain run has seed 1 and one round.
int FromEnvironment(const char* name) {
    const char* text = std::getenv(name);
    return text ? ParseInt(text).value() : 1;
}

} // namespace

RoughFixture::RoughFixture() {
    // Set in the constructor rather than in SetUp, so that members of derived classes can be
    // initialised from it.
    setup.seed = static_cast<std::uint64_t>(FromEnvironment("PELLORY_SEED"));
}

int RoughFixture::Rounds() {
    return FromEnvironment("PELLORY_ROUNDS");
}

void RoughFixture::Reach(EStage stage) {
    Start();
    if (stage == EStage::Early) {
        return;
    }
    // The first two hold the tutorial, which has to be played.
    RenovateQuickly();
    RenovateQuickly();
    // An empty optional compares less than any number, so the loop also goes on while the state
    // names no restaurant.
    while (State().restaurant < LATE_RESTAURANT) {
        BroadcastEvent<EEventType::OnLevelClose>(Get<IEvent>());
        BroadcastEvent<EEventType::OnRenovateLevel>(Get<IEvent>());
        WaitUntil([&] { return !IsOpen("LoadingScreen"); });
        Play(5);
    }
    Get<ICurrencyService>().AddGem(3000);
    Get<ICurrencyService>().AddCoinWithoutBooster(Get<IRestaurantsService>().QuestCurrencyAmount() * 0.01f);
    Play(40);
    if (stage == EStage::Festival) {
        ASSERT_TRUE(JoinFestival()) << Run("state");
        Play(40);
    }
    Get<ICurrencyService>().AddGem(3000);
    Get<IChestService>().AddChest(EChestType::Wonder);
}

void RoughFixture::RenovateQuickly() {
    const int restaurant = State().restaurant.value();
    Get<ICurrencyService>().AddCoinWithoutBooster({1.0, 12});
    Play(900);
    // Exactly one further: play that stays put or renovates twice fails. The state is asked for
    // only on failure, as the streamed text is not evaluated otherwise.
    ASSERT_EQ(State().restaurant, restaurant + 1) << Run("state");
}

bool RoughFixture::JoinFestival() {
    constexpr std::string_view BUTTON = "MainMenuScreen/festivalButton";
    // At most 25 tries of one action each, and none if the festival is already on. When neither
    // button can be tapped, even tries press back and odd ones play for a while.
    for (int tries = 0; tries < 25 && State().mode != EGamplayType::Festival; ++tries) {
        if (CanTap("EnterFestivalScreen/joinButton")) {
            Tap("EnterFestivalScreen/joinButton");
        } else if (CanTap(BUTTON)) {
            Tap(BUTTON);
        } else if (tries % 2 == 0) {
            Session().Back();
        } else {
            // For what the back key does not close.
            Play(2);
        }
        Wait(1);
    }
    // The mode is judged only once the loading screen has gone.
    WaitUntil([&] { return !IsOpen("LoadingScreen"); });
    return State().mode == EGamplayType::Festival;
}

void RoughFixture::ExpectPlayable() {
    const auto purchases = [&] {
        const GameState state = State();
        // The tuple holds copies, so the value kept in `before` does not change as play goes on.
        return std::tuple(state.restaurant, state.stations, Get<IUpgradeService>().GetAvailableUpgradesCount());
    };
    // With the lowest food maker at the maximum level there may be nothing left to buy, so sold
    // dishes alone must then count as progress.
    const auto isSoldOut = [&] {
        return State().restaurant &&
               Get<IUpgradeService>().MinimumFoodMakerLevel() >= Get<IRestaurantsService>().QuestMaxLevel();
    };
    const int dishes = State().dishes;
    const auto before = purchases();
    // Up to 90 turns of 10, ending at the first one that shows progress since the start, not since
    // the turn before.
    for (int seconds = 0; seconds < 900; seconds += 10) {
        Play(10);
        if (State().dishes > dishes && (purchases() != before || isSoldOut())) {
            return;
        }
    }
    ADD_FAILURE() << "Play makes no progress: " << Run("state") << '\n' << Run("targets");
}

std::string RoughFixture::Progress() const {
    const auto& restaurant = Get<IRestaurantsService>();
    std::string text = fmt::format("restaurant {}, coins {}, gems {}, chests {}, staff {}, customers {}, for sale {}",
                                   Get<ILevelService>().ActiveLevelIndex(), State().coins, State().gems,
                                   Get<IChestService>().ChestCount(), restaurant.GetTotalEmployees(),
                                   restaurant.CustomerCount(), Get<IUpgradeService>().GetAvailableUpgradesCount());
    for (const StationState& station : State().stations) {
        text += fmt::format(", {} {} x{}", EnumName(station.food), station.level, station.devices);
    }
    return text;
}

SaveFiles RoughFixture::ReadSaves() const {
    SaveFiles files;
    for (const auto& entry : std::filesystem::directory_iterator(StorageDir())) {
        files[entry.path().filename()] = DiskFileSystem().Read(entry.path()).value();
    }
    return files;
}

void RoughFixture::PutSaves(const SaveFiles& files) const {
    // Removing the folder first keeps files that are absent from the map from surviving beside the
    // restored ones.
    std::filesystem::remove_all(StorageDir());
    for (const auto& [name, bytes] : files) {
        DataDir().Write(StorageDir().filename() / name, bytes);
    }
}

} // namespace Pellory::Testing
