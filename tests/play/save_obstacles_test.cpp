/*
 * Puts obstacles, damaged files and a failing disk in the way of saving, and checks that progress
 * still reaches the next start. SetUp plays one session and keeps its files, and LayPlayed puts
 * them back so that a case begins from a known save. ExpectSavesLand then proves saving by a gem
 * that must survive a restart, while the other helpers look at what was left inside the save
 * folder and outside it. The game must be stopped while files are laid and running when
 * ExpectSavesLand is called, which leaves it stopped.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/file_system.h"
#include "engine/base/log.h"
#include "game/services/abstraction/i_currency_service.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/playtest_fixture.h"

namespace Pellory::Testing {
namespace {

namespace fs = std::filesystem;

/// Bytes by file name.
using Files = std::map<std::string, std::string>;

constexpr std::string_view WALLET = "CDMoD.bin";

/// The save folder's plain files, by name.
Files FilesOf(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // The entry's own status is asked for, without following links, so a link to a file is
        // left out just as a folder is.
        if (fs::is_regular_file(entry.symlink_status())) {
            files[entry.path().filename().string()] = DiskFileSystem().Read(entry.path()).value();
        }
    }
    return files;
}

/// What a player, a tester or another program may leave in the save folder, and a game that saves past it.
class SaveObstacleTest : public PlaytestFixture {
protected:
    fs::path Storage() const { return DataDir().Path() / "0_Storage"; }
    fs::path Outside() const { return _outside.Path(); }

    /// A first session, whose save each case starts from.
    void SetUp() override {
        Start();
        Play(20);
        Stop();
        played = FilesOf(Storage());
        // Targets for the links among the obstacles. A save written through such a link would
        // change this file or fill the folder below.
        DiskFileSystem().Replace(Outside() / "file", "outside");
        fs::create_directory(Outside() / "folder");
    }

    void LayPlayed() const {
        // Clears evidence and obstacles of the round before, which would otherwise be counted
        // again.
        fs::remove_all(Storage());
        fs::create_directories(Storage());
        for (const auto& [name, bytes] : played) {
            DiskFileSystem().Replace(Storage() / name, bytes);
        }
    }

    /// Plays across a periodic save, earns a gem and quits; the next start must have it.
    void ExpectSavesLand(const std::string& clue) {
        Play(20);
        // The returned number is what the wallet must show after the restart, so a save that lands
        // without this last gem fails too.
        const int gems = Get<ICurrencyService>().AddGem(1);
        Stop();
        Start();
        EXPECT_EQ(State().gems, gems) << clue << ": the save is lost";
        Stop();
    }

    void ExpectNothingWrittenOutside(const std::string& clue) const {
        EXPECT_EQ(DiskFileSystem().Read(Outside() / "file"), "outside") << clue;
        std::vector<std::string> names = DiskFileSystem().List(Outside());
        std::ranges::sort(names);
        // The list must be exact: a write through the dangling link would create a third name,
        // "none". It is sorted first because a folder is listed in no set order.
        EXPECT_THAT(names, ::testing::ElementsAre("file", "folder")) << clue;
        EXPECT_TRUE(fs::is_empty(Outside() / "folder")) << clue;
    }

    /// The names in the save folder that `predicate` picks.
    std::vector<std::string> NamesIf(const std::function<bool(const std::string&)>& predicate) const {
        // Unlike FilesOf, this lists folders and links as well, since an obstacle that was set
        // aside may be either.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Storage())) {
            if (const std::string name = entry.path().filename().string(); predicate(name)) {
                names.push_back(name);
            }
        }
        std::ranges::sort(names);
        return names;
    }

    Files played;

private:
    TempDir _outside;
};

// Something laid at the path `at`, where a save wants its temporary file; `outside` is the folder
// that links lead to.
struct Obstacle {
    std::string name;
    std::function<void(const fs::path& at, const fs::path& outside)> lay;
    /// What a write cut short leaves: removed without a word.
    bool isLeftover = false;
};

// The tests refer to these by index. A folder with something inside is a case of its own because a
// plain remove fails on it, though it clears an empty one.
const Obstacle OBSTACLES[] = {
    {"a file", [](const fs::path& at, const fs::path&) { DiskFileSystem().Replace(at, "half a write"); }, true},
    {"an empty folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
    {"a folder with files", [](const fs::path& at, const fs::path&) { fs::create_directories(at / "inside"); }},
    {"a link to a file outside",
     [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside / "file", at); }},
    {"a dangling link", [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside / "none", at); }},
    {"a link to a folder outside",
     [](const fs::path& at, const fs::path& outside) { fs::create_directory_symlink(outside / "folder", at); }},
};

class TemporaryNameTest : public SaveObstacleTest, public ::testing::WithParamInterface<int> {};

TEST_P(TemporaryNameTest, IsClearedOnceAndSavingGoesOnInsideTheFolder) {
    const Obstacle& obstacle = OBSTACLES[GetParam()];
    // Only a leftover is cleared silently; the other obstacles are logged, and an unexpected error
    // would fail the test.
    expectsErrors = !obstacle.isLeftover;
    const std::string wallet(WALLET);
    for (const std::string& file :
         {std::string("Journal.bin"), std::string("SaveList.bin"), wallet, wallet + ".previous"}) {
        const std::string clue = obstacle.name + " at " + file + ".tmp";
        const fs::path temporary = Storage() / (file + ".tmp");
        LayPlayed();
        obstacle.lay(temporary, Outside());
        // Noted before the game starts and moves the obstacle. It is the type of the link itself,
        // so a link replaced by a copy of its target would be noticed.
        const fs::file_type type = fs::symlink_status(temporary).type();
        // A new capture for each file, so the count below covers this round alone.
        const Log::Capture log;
        Start();
        ExpectSavesLand(clue);
        ExpectNothingWrittenOutside(clue);
        EXPECT_TRUE(NamesIf([](const std::string& name) { return name.ends_with(".tmp"); }).empty()) << clue;
        // The prefix also matches numbered names, so finding just the one name shows that the
        // obstacle was set aside once, although the game has started twice by now.
        const std::vector<std::string> kept =
            NamesIf([&](const std::string& name) { return name.starts_with(file + ".tmp.damaged"); });
        const auto lines = std::ranges::count_if(
            log.Lines(), [](const std::string& line) { return line.find(".tmp was in the way") != line.npos; });
        if (obstacle.isLeftover) {
            EXPECT_TRUE(kept.empty()) << clue;
            EXPECT_EQ(lines, 0) << clue;
        } else {
            // Fatal, because the next check takes the first element and must not meet an empty
            // list.
            ASSERT_THAT(kept, ::testing::ElementsAre(file + ".tmp.damaged")) << clue;
            EXPECT_EQ(fs::symlink_status(Storage() / kept.front()).type(), type) << clue << ": not kept as it was";
            EXPECT_EQ(lines, 1) << clue << ": logged more than once";
        }
    }
}

// The end of the range is excluded: six obstacles give the indexes 0 to 5. The cast gives both
// ends the type int.
INSTANTIATE_TEST_SUITE_P(SaveObstacleTest, TemporaryNameTest, ::testing::Range(0, int(std::size(OBSTACLES))));

TEST_F(SaveObstacleTest, EvidenceKeepsTheNewestFewOfEachFileAndNoOtherFilesEvidence) {
    expectsErrors = true;
    const std::string wallet(WALLET);
    // Evidence of other files, some named much like the wallet's.
    const Files others = {
        {wallet + ".previous.damaged", "the copy's"},      {wallet + ".previous.damaged.2", "the copy's, later"},
        {wallet + ".damaged.1", "no name the game gives"}, {wallet + ".damaged.02", "no name the game gives either"},
        {"X" + wallet + ".damaged", "another file's"},     {"CDMo.bin.damaged.9", "a shorter name's"}};
    LayPlayed();
    for (const auto& [name, bytes] : others) {
        DiskFileSystem().Replace(Storage() / name, bytes);
    }
    std::string lastDamage;
    for (int fault = 0; fault < 6; ++fault) {
        lastDamage = DiskFileSystem().Read(Storage() / wallet).value();
        // Flips one bit in the middle byte, so the length stays the same and only the content is
        // wrong.
        lastDamage[lastDamage.size() / 2] ^= 4;
        DiskFileSystem().Replace(Storage() / wallet, lastDamage);
        Start();
        EXPECT_EQ(State().restaurant, 0);
        // Play has to save a new wallet, or the next turn would have no fresh file to damage.
        Play(20);
        Stop();
    }
    // Two of the other names start the same way, so they have to be excluded by name.
    const std::vector<std::string> kept = NamesIf(
        [&](const std::string& name) { return name.starts_with(wallet + ".damaged") && !others.contains(name); });
    ASSERT_EQ(kept.size(), IFileSystem::KEPT_ASIDE);
    // The first damaged wallet gets no number and the second gets 2, so the sixth ends in 6. The
    // number goes on rising although older evidence is dropped.
    EXPECT_EQ(DiskFileSystem().Read(Storage() / (wallet + ".damaged.6")), lastDamage) << "the newest is not kept";
    for (const auto& [name, bytes] : others) {
        EXPECT_EQ(DiskFileSystem().Read(Storage() / name), bytes) << name;
    }
    // No file has more than its few.
    std::map<std::string, int> evidence;
    for (const std::string& name :
         NamesIf([](const std::string& name) { return name.find(".damaged") != name.npos; })) {
        if (!others.contains(name)) {
            // Counts under the part before ".damaged": "CDMoD.bin.damaged.6" counts for
            // "CDMoD.bin", while evidence of the previous copy counts for "CDMoD.bin.previous".
            ++evidence[name.substr(0, name.find(".damaged"))];
        }
    }
    for (const auto& [file, count] : evidence) {
        EXPECT_LE(count, IFileSystem::KEPT_ASIDE) << file;
    }
    Start();
    ExpectSavesLand("after six damaged wallets");
}

TEST_F(SaveObstacleTest, AFolderSyncThatFailsKeepsThePassOpenLogsOnceAndIsTriedAgain) {
    expectsErrors = true;
    FaultyDisk disk;
    disk.failing = FaultyDisk::EStep::SyncFolder;
    // The setup only points to the local disk, so the game has to be stopped before the test
    // returns.
    setup.files = &disk;
    const Log::Capture log;
    Start();
    // ExpectSavesLand relies on 20 to cross a periodic save, so 50 crosses more than one. The
    // failure must still be logged a single time.
    Play(50);
    const int gems = Get<ICurrencyService>().AddGem(1);
    Stop();
    // Taken from the standard library instead of written out, because the wording differs between
    // platforms.
    const std::string failure = std::make_error_code(std::errc::no_space_on_device).message();
    EXPECT_EQ(std::ranges::count_if(log.Lines(), [&](const auto& line) { return line.ends_with(failure); }), 1);
    EXPECT_TRUE(fs::exists(Storage() / "Journal.bin")) << "the pass was closed before the folder was synced";

    setup.files = nullptr;
    Start();
    // The gem was earned while the folder could not be synced. The next start must find it and
    // then close the pass by removing the journal.
    EXPECT_EQ(State().gems, gems);
    EXPECT_FALSE(fs::exists(Storage() / "Journal.bin"));
    ExpectSavesLand("after the folder could be synced again");
}

} // namespace
} // namespace Pellory::Testing
