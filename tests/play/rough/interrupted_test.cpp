/*
 * Breaks off the game at awkward moments, such as between two files of a save, in a frame of the
 * start or on a full disk, and checks what the next start finds. WatchedDisk stands between the
 * game and the real disk, where it can refuse new files or report each replaced one. The fixture
 * copies the save folder at such moments and later loads the copies one by one. Progress() turns
 * the state of a game into text, so that two games can be compared.
 */
#include <set>

#include <fmt/format.h>

#include "engine/base/file_system.h"
#include "engine/base/log.h"
#include "framework/core/storage/i_storage_operation.h"
#include "framework/core/task/i_update_task.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "tests/play/rough/rough_fixture.h"

namespace Pellory::Testing {
namespace {

/// The real disk, watched; it can fill up.
struct WatchedDisk : DiskFileSystem {
    std::unique_ptr<IOutputFile> Create(const std::filesystem::path& path) override {
        // The count is compared before it is lowered: with 2 left, two files are created and the
        // third is refused. It goes on below zero, so refusals last until the limit is reset.
        if (writesLeft && (*writesLeft)-- <= 0) {
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device), path.string());
        }
        return DiskFileSystem::Create(path);
    }

    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        DiskFileSystem::Rename(from, to);
        // Reports only after the rename is done, so the callback sees the new file in place.
        // Renames into other folders are not reported.
        if (onReplaced && to.parent_path().filename() == "0_Storage") {
            onReplaced();
        }
    }

    // Empty means no limit.
    std::optional<int> writesLeft;
    std::function<void()> onReplaced;
};

class InterruptedTest : public RoughFixture, public Trackable {
protected:
    InterruptedTest() { setup.files = &disk; }

    void Save() const { Get<IStorageOperation>().ForceSave(); }

    /// Starts a game on these files and waits for its restaurant.
    void Load(const SaveFiles& files, DateTime now) {
        // The running game is stopped first, so that it cannot write over the files put in place
        // for the next one.
        Stop();
        PutSaves(files);
        setup.now = now;
        Launch();
        WaitUntil([&] { return State().restaurant.has_value(); });
    }

    /// Cuts the save that follows `change` after each of its files: the game must be found as before it, or as after.
    void ExpectAllOrNothing(const std::function<void()>& change) {
        Save();
        std::vector<SaveFiles> cuts{ReadSaves()};
        // No file can be created while `change` runs, so the game's own saves cannot reach the
        // disk and it still holds the state before the change.
        disk.writesLeft = 0;
        {
            const Log::Capture refusals;
            change();
        }
        expectsErrors = true;
        disk.writesLeft.reset();
        // Copies the folder after each replaced file. A save that replaces three files thus gives
        // five cuts: the state before, one after each file, and the final one.
        disk.onReplaced = [&] { cuts.push_back(ReadSaves()); };
        Save();
        // Cleared before the cuts are loaded, as saves made by those games would otherwise add to
        // the list being walked.
        disk.onReplaced = nullptr;
        cuts.push_back(ReadSaves());

        const DateTime now = State().now;
        std::vector<std::string> found;
        for (const SaveFiles& cut : cuts) {
            Load(cut, now);
            found.push_back(Progress());
            EXPECT_EQ(Session().ErrorCount(), 0);
        }
        // Without a difference between the two ends, the check below would accept everything and
        // prove nothing.
        EXPECT_NE(found.front(), found.back());
        EXPECT_THAT(found, ::testing::Each(::testing::AnyOf(found.front(), found.back())));
        ExpectPlayable();
    }

    /// Keeps what a quit would leave whenever a screen, the tutorial or a station has changed during `play`.
    void ExpectEveryQuitToKeepProgress(const std::function<void()>& play) {
        struct Moment {
            SaveFiles files;
            std::string progress;
            DateTime now;
        };
        std::vector<Moment> moments;
        std::set<std::string> seen;
        const auto look = [&] {
            const GameState state = State();
            // Sums up what is on view in one line: the restaurant or -1, the open screens, and the
            // number of stations, which counts only while the tutorial's pointer shows. Each
            // situation is saved the first time it occurs, not in every frame.
            const std::string situation =
                fmt::format("{} {} {}", state.restaurant.value_or(-1), fmt::join(state.screens, " "),
                            state.pointer.has_value() ? state.stations.size() : 0);
            if (seen.insert(situation).second) {
                Save();
                // Between two restaurants there are no stations to compare.
                const std::string progress =
                    state.restaurant ? Progress()
                                     : fmt::format("restaurant {},", Get<ILevelService>().ActiveLevelIndex());
                moments.push_back({ReadSaves(), progress, state.now});
            }
        };
        // Runs with the game's updates, so it also sees situations that last only a moment within
        // `play`.
        Get<IUpdateTask>().RegisterUpdateTask({this, look});
        play();
        for (const Moment& moment : moments) {
            Load(moment.files, moment.now);
            EXPECT_THAT(Progress(), ::testing::StartsWith(moment.progress));
            ExpectPlayable();
        }
    }

    WatchedDisk disk;
};

TEST_F(InterruptedTest, PurchasesAreSavedWholeOrNotAtAll) {
    Reach(EStage::Early);
    Play(20);
    ExpectAllOrNothing([&] {
        Get<ICurrencyService>().AddCoinWithoutBooster({2.0, 1});
        Play(30);
    });
}

TEST_F(InterruptedTest, ARenovationAndItsRewardAreSavedWholeOrNotAtAll) {
    Reach(EStage::Early);
    Play(20);
    ExpectAllOrNothing([&] {
        RenovateQuickly();
        Play(15);
    });
}

TEST_F(InterruptedTest, AChestIsEitherShutOrEmptied) {
    Reach(EStage::Early);
    Play(20);
    // Added before the helper's first save, so that the state before the change already includes
    // the shut chest.
    Get<IChestService>().AddChest(EChestType::Wonder);
    ExpectAllOrNothing([&] {
        Get<IChestService>().UseLastChest();
        Wait(1);
    });
}

TEST_F(InterruptedTest, AQuitAtAnyMomentKeepsProgress) {
    Reach(EStage::Early);
    ExpectEveryQuitToKeepProgress([&] {
        Play(40);
        RenovateQuickly();
        Play(30);
    });
}

TEST_F(InterruptedTest, AQuitInAnyFrameOfTheStartKeepsProgress) {
    Reach(EStage::Early);
    Play(40);
    const std::string progress = Progress();
    Stop();
    // Quits after 0 frames, then 1, then 2 and so on, until a start gets as far as the restaurant.
    // The saves pass from one broken start to the next, so damage done by any of them shows in the
    // final comparison.
    for (int frames = 0;; ++frames) {
        Launch();
        for (int frame = 0; frame < frames; ++frame) {
            Session().StepFrame();
        }
        if (State().restaurant) {
            break;
        }
        Stop();
    }
    EXPECT_EQ(Progress(), progress);
}

TEST_F(InterruptedTest, OfflineIncomeThatWasNotCollectedOutlivesAQuit) {
    Reach(EStage::Early);
    Play(30);
    Away(TimeSpan::FromHours(1));
    Wait(20);
    // The first restart comes before the income is collected, so the offer must return. Play then
    // deals with it, and the second restart must not offer it again.
    Restart();
    EXPECT_TRUE(IsOpen("IdleIncomeScreen"));
    Play(2);
    Restart();
    EXPECT_FALSE(IsOpen("IdleIncomeScreen"));
}

TEST_F(InterruptedTest, ADeviceClockThatJumpsInPlayIsInTheNextSaveSoThatAStartAfterAKillPaysNothingForIt) {
    Reach(EStage::Early);
    Play(30);
    // Set by the device itself, with no pause: only the clocks kept while playing can tell.
    GetEngine().SetNetworkReachable(false);
    Session().Host().Clock().Advance(TimeSpan::FromDays(1));
    Wait(2);
    Save();
    // Copied right after the save and put back after Stop, so that nothing written while stopping
    // counts, as in a kill.
    const SaveFiles killed = ReadSaves();
    Stop();
    PutSaves(killed);
    setup.now = setup.now + TimeSpan::FromMinutes(1);
    Launch();
    // Cut off between Launch and AwaitStart, so that the start cannot learn the time from the
    // network either.
    GetEngine().SetNetworkReachable(false);
    AwaitStart();
    Wait(2);
    EXPECT_FALSE(IsOpen("IdleIncomeScreen"));
}

TEST_F(InterruptedTest, TheGameOutlastsAFullDiskAndSavesOnceItCan) {
    expectsErrors = true;
    const Log::Capture log;
    Reach(EStage::Early);
    Play(20);
    // Two more files can be written before the disk is full, so the refusal may fall in the middle
    // of a save.
    disk.writesLeft = 2;
    RenovateQuickly();
    Play(30);
    Away(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(log.Contains("No space left"));

    disk.writesLeft.reset();
    // No save is asked for here: the game has to make up for the failed one by itself within this
    // time.
    Wait(16);
    const int gems = State().gems;
    const std::vector<StationState> stations = State().stations;
    Load(ReadSaves(), State().now);
    EXPECT_EQ(State().restaurant, 1);
    EXPECT_EQ(State().gems, gems);
    EXPECT_EQ(State().stations, stations);
}

} // namespace
} // namespace Pellory::Testing
