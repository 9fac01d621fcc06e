#include <filesystem>
#include <map>
#include <set>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/file_system.h"
#include "engine/base/log.h"
#include "engine/base/stable_hash.h"
#include "framework/core/storage/save_journal.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/playtest_fixture.h"

namespace Pellory::Testing {
namespace {

namespace fs = std::filesystem;

/// Bytes by file name.
using Files = std::map<std::string, std::string>;

constexpr std::string_view PREVIOUS = ".previous";
const std::string STORAGE = "0_Storage";

Files FilesOf(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[entry.path().filename().string()] = DiskFileSystem().Read(entry.path()).value();
        }
    }
    return files;
}

void Lay(const fs::path& folder, const Files& files) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, bytes] : files) {
        DiskFileSystem().Replace(folder / name, bytes);
    }
}

/// A folder of the data folder's: the root's files, and the save folder's.
struct DataFiles {
    Files root;
    Files saves;
};

enum class EDamage { Flip, Cut, Empty, Delete, Folder, Unreadable };
constexpr EDamage DAMAGES[] = {EDamage::Flip,   EDamage::Cut,    EDamage::Empty,
                               EDamage::Delete, EDamage::Folder, EDamage::Unreadable};

std::string_view NameOf(EDamage damage) {
    constexpr std::string_view NAMES[] = {"flipped", "cut", "emptied", "deleted", "made a folder", "unreadable"};
    return NAMES[static_cast<int>(damage)];
}

/// 0 when there is no file.
ino_t InodeOf(const fs::path& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

/// What a case does to one file of the save folder.
struct Damage {
    std::string file;
    EDamage kind = EDamage::Flip;
    /// For a cut: the bytes kept; else half.
    std::optional<std::size_t> keep;

    std::string Text() const {
        return file + " " + std::string(NameOf(kind)) + (keep ? " at " + std::to_string(*keep) : "");
    }
};

/// The save played once for all the tests of a run, and kept beside the test program between runs of the same build,
/// since each test of ctest is a run of its own.
struct PlayedSave {
    DataFiles files;
    DateTime then;
};

class SaveAttackTest : public PlaytestFixture {
protected:
    fs::path Storage() const { return DataDir().Path() / STORAGE; }

    /// Into the fourth restaurant through a renovation, whose reward is paid once, with a few saves after it.
    PlayedSave PlayOnce() {
        Start();
        Get<ILevelService>().UnlockNextLevel();
        Get<ILevelService>().UnlockNextLevel();
        Restart();
        for (int i = 0; i < 20 && State().restaurant.value_or(0) < 3; ++i) {
            Play(600);
        }
        Play(40);
        Stop();
        DataFiles files{FilesOf(DataDir().Path()), FilesOf(Storage())};
        files.root.erase("pellory.log");
        return {std::move(files), setup.now};
    }

    const PlayedSave& Played() {
        static const PlayedSave played = CachedOrPlayed();
        return played;
    }

    PlayedSave CachedOrPlayed() {
        const fs::path cache = ProgramDir() / "played-save";
        const std::string key = std::to_string(fs::last_write_time("/proc/self/exe").time_since_epoch().count());
        const int lock = open((ProgramDir() / "played-save.lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
        flock(lock, LOCK_EX);
        PlayedSave played;
        if (DiskFileSystem().Read(cache / "key") == key) {
            played.files = {FilesOf(cache / "root"), FilesOf(cache / "saves")};
            played.then = DateTime::Unpack(std::stoll(DiskFileSystem().Read(cache / "then").value()));
        } else {
            played = PlayOnce();
            fs::remove_all(cache);
            Lay(cache / "root", played.files.root);
            Lay(cache / "saves", played.files.saves);
            DiskFileSystem().Replace(cache / "then", std::to_string(played.then.Pack()));
            DiskFileSystem().Replace(cache / "key", key);
        }
        close(lock);
        return played;
    }

    void LayData(const Files& saves) {
        for (const auto& [name, bytes] : Played().files.root) {
            DiskFileSystem().Replace(DataDir().Path() / name, bytes);
        }
        Lay(Storage(), saves);
    }

    /// Starts on these files, at that time, and quits at once.
    GameState StateOf(const Files& saves, DateTime at) {
        LayData(saves);
        setup.now = at;
        setup.files = nullptr;
        Start();
        const GameState state = State();
        Stop();
        return state;
    }

    /// Each file that has a copy, back to its copy.
    static Files SaveBefore(const Files& last) {
        Files before = last;
        for (const auto& [name, bytes] : last) {
            if (name.ends_with(PREVIOUS)) {
                before[name.substr(0, name.size() - PREVIOUS.size())] = bytes;
            }
        }
        return before;
    }

    /// The names a case may damage: every save file and every copy.
    static std::vector<std::string> Targets(const Files& saves) {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : saves) {
            if (name != "Journal.bin" && name.find(".damaged") == name.npos && !name.ends_with(".tmp")) {
                names.push_back(name);
            }
        }
        return names;
    }

    /// Changes the laid folder; gives the bytes that must be kept, if any.
    std::optional<std::string> Apply(const Damage& damage, FaultyDisk& disk) const {
        const fs::path path = Storage() / damage.file;
        const std::optional<std::string> bytes = fs::is_regular_file(path) ? DiskFileSystem().Read(path) : std::nullopt;
        switch (damage.kind) {
            case EDamage::Flip:
                if (!bytes || bytes->empty()) {
                    return std::nullopt;
                } else {
                    std::string flipped = *bytes;
                    flipped[flipped.size() / 3] ^= 4;
                    DiskFileSystem().Replace(path, flipped);
                    return flipped;
                }
            case EDamage::Cut:
            case EDamage::Empty:
                if (!bytes) {
                    return std::nullopt;
                } else {
                    const std::size_t keep = damage.kind == EDamage::Empty
                                                 ? 0
                                                 : std::min(damage.keep.value_or(bytes->size() / 2), bytes->size());
                    DiskFileSystem().Replace(path, bytes->substr(0, keep));
                    return bytes->substr(0, keep);
                }
            case EDamage::Delete:
                fs::remove(path);
                return std::nullopt;
            case EDamage::Folder:
                fs::remove(path);
                fs::create_directories(path / "inside");
                return std::nullopt;
            case EDamage::Unreadable:
                disk.unreadable.insert(damage.file);
                return std::nullopt;
        }
        return std::nullopt;
    }

    /// The kept file: still in its place, or set aside under a name that begins with its own.
    void ExpectKept(const Damage& damage, const std::optional<std::string>& bytes, const std::string& clue) const {
        bool isKept = damage.kind == EDamage::Delete ||
                      (!bytes && damage.kind != EDamage::Folder && damage.kind != EDamage::Unreadable);
        for (const auto& entry : fs::directory_iterator(Storage())) {
            const std::string name = entry.path().filename().string();
            if (!name.starts_with(damage.file) || (name != damage.file && name.find(".damaged") == name.npos)) {
                continue;
            }
            if (damage.kind == EDamage::Folder) {
                isKept = isKept || entry.is_directory();
            } else if (damage.kind == EDamage::Unreadable) {
                isKept = true;
            } else if (entry.is_regular_file()) {
                isKept = isKept || DiskFileSystem().Read(entry.path()) == bytes;
            }
        }
        EXPECT_TRUE(isKept) << clue << ": the damaged file is lost";
    }

    /// The game started, in the same restaurant, with the wallet and the stations of one of these saves, none lower
    /// than in the save before, and no reward paid twice.
    static void ExpectOneOf(const GameState& state, const std::vector<GameState>& saves, const std::string& clue) {
        const GameState& before = saves.front();
        EXPECT_EQ(state.restaurant, before.restaurant) << clue;
        const bool isOneSave = std::ranges::any_of(
            saves, [&](const GameState& save) { return save.coins == state.coins && save.stations == state.stations; });
        EXPECT_TRUE(isOneSave) << clue << ": the wallet " << state.coins << " and the stations come from no one save";
        int mostGems = 0;
        for (const GameState& save : saves) {
            mostGems = std::max(mostGems, save.gems);
        }
        EXPECT_GE(state.gems, before.gems) << clue;
        EXPECT_LE(state.gems, mostGems) << clue << ": paid twice";
        ASSERT_EQ(state.stations.size(), before.stations.size()) << clue;
        for (std::size_t i = 0; i < state.stations.size(); ++i) {
            EXPECT_GE(state.stations[i].level, before.stations[i].level) << clue << ", station " << i;
        }
    }

    /// A start that fails is a failure of the case, and leaves the fixture ready for the next.
    bool TryStart(const std::string& clue, std::string_view which = "the game cannot start") {
        try {
            Start();
            return true;
        } catch (const std::exception& error) {
            ADD_FAILURE() << clue << ": " << which << ": " << error.what();
        }
        try {
            Stop();
        } catch (const std::exception&) {
            // Already stopped.
        }
        return false;
    }

    /// Lays the files, damages one, starts, checks, and quits.
    void ExpectStartDespite(const Files& saves, const Damage& damage, DateTime at, const std::vector<GameState>& states,
                            bool withLaterStart = true) {
        const std::string clue = damage.Text();
        LayData(saves);
        FaultyDisk disk;
        const std::optional<std::string> kept = Apply(damage, disk);
        const ino_t unreadableInode = InodeOf(Storage() / damage.file);
        setup.now = at;
        setup.files = &disk;
        if (!TryStart(clue)) {
            setup.files = nullptr;
            return;
        }
        ExpectOneOf(State(), states, clue);
        ExpectKept(damage, kept, clue);
        if (withLaterStart) {
            // A bad place on the disk stays bad only for the file that lies on it, not for one written anew.
            if (damage.kind == EDamage::Unreadable && InodeOf(Storage() / damage.file) != unreadableInode) {
                disk.unreadable.clear();
            }
            ExpectLaterStartsAndSaves(clue);
        } else {
            Stop();
        }
        setup.files = nullptr;
    }

    /// Saving goes on, and so do the starts after it.
    void ExpectLaterStartsAndSaves(const std::string& clue) {
        const int gems = Get<ICurrencyService>().AddGem(1);
        Stop();
        if (!TryStart(clue, "the next start fails")) {
            return;
        }
        EXPECT_EQ(State().gems, gems) << clue << ": the save after the start is lost";
        Stop();
    }

    /// The last save that the cases start from.
    virtual Files Prepared(const Files& played) const { return played; }

    void SetUp() override {
        expectsErrors = true;
        then = Played().then;
        last = Prepared(Played().files.saves);
        before = SaveBefore(last);
        lastState = StateOf(last, then);
        beforeState = StateOf(before, then);
        ASSERT_GE(lastState.restaurant.value_or(0), 3);
        ASSERT_EQ(lastState.stations.size(), beforeState.stations.size());
    }

    DateTime then;
    Files last;
    Files before;
    GameState lastState;
    GameState beforeState;
};

using DamagedSaveTest = PlaytestFixture;

TEST_F(DamagedSaveTest, AFlippedBitInAnySaveFileCostsAtMostTheLastSave) {
    Start();
    Get<ILevelService>().UnlockNextLevel();
    Get<ILevelService>().UnlockNextLevel();
    Restart();
    Play(300);
    Stop();
    const DateTime then = setup.now;
    const fs::path storage = DataDir().Path() / "0_Storage";
    const std::map<std::string, std::string> played = FilesOf(storage);

    const auto stateOf = [&](const std::map<std::string, std::string>& files) {
        Lay(storage, files);
        setup.now = then;
        Start();
        const GameState state = State();
        Stop();
        return state;
    };
    const GameState last = stateOf(played);
    std::map<std::string, std::string> before = played;
    for (const auto& [name, bytes] : played) {
        if (name.ends_with(".previous")) {
            before[name.substr(0, name.size() - 9)] = bytes;
        }
    }
    const GameState saveBefore = stateOf(before);
    ASSERT_GE(last.restaurant.value_or(0), 2);
    ASSERT_EQ(last.stations.size(), saveBefore.stations.size());

    expectsErrors = true;
    int files = 0;
    for (const auto& [name, bytes] : played) {
        if (name.ends_with(".previous")) {
            continue;
        }
        ++files;
        std::map<std::string, std::string> damaged = played;
        damaged[name][bytes.size() / 3] ^= 4;
        const GameState state = stateOf(damaged);
        EXPECT_EQ(state.restaurant, last.restaurant) << name;
        EXPECT_TRUE(state.coins == last.coins || state.coins == saveBefore.coins) << name << " " << state.coins;
        EXPECT_GE(state.gems, saveBefore.gems) << name;
        EXPECT_LE(state.gems, last.gems) << name;
        ASSERT_EQ(state.stations.size(), last.stations.size()) << name;
        for (std::size_t i = 0; i < state.stations.size(); ++i) {
            EXPECT_GE(state.stations[i].level, saveBefore.stations[i].level) << name << " " << i;
        }
        EXPECT_TRUE(fs::exists(storage / (name + ".damaged"))) << name;
    }
    EXPECT_GE(files, 15);
}

/// One kind of damage, to every save file and every copy in turn.
class DamagedFileTest : public SaveAttackTest, public ::testing::WithParamInterface<EDamage> {};

TEST_P(DamagedFileTest, CostsAtMostTheLastSave) {
    int files = 0;
    for (const std::string& name : Targets(last)) {
        files += name.ends_with(PREVIOUS) ? 0 : 1;
        ExpectStartDespite(last, {name, GetParam()}, then, {beforeState, lastState});
    }
    EXPECT_GE(files, 15);
}

INSTANTIATE_TEST_SUITE_P(DamagedSaveTest, DamagedFileTest, ::testing::ValuesIn(DAMAGES),
                         [](const ::testing::TestParamInfo<EDamage>& damage) {
                             return std::to_string(static_cast<int>(damage.param));
                         });

/// A short session on the played save, whose quit writes one save pass through `disk`. Until the quit, nothing is
/// counted.
class SavePassTest : public SaveAttackTest {
protected:
    /// Plays on the played save, and quits with `fault` set up for the steps of the quit's pass.
    void PlayAndQuit(FaultyDisk& disk, const std::function<void(int stepsBefore)>& fault) {
        LayData(last);
        setup.now = then;
        setup.files = &disk;
        Start();
        Play(10);
        fault(disk.Steps());
        Stop();
        setup.files = nullptr;
    }

    void SetUp() override {
        SaveAttackTest::SetUp();
        FaultyDisk disk;
        int stepsBefore = 0;
        PlayAndQuit(disk, [&](int steps) { stepsBefore = steps; });
        passSteps = disk.Steps() - stepsBefore;
        after = setup.now;
        passed = FilesOf(Storage());
        ASSERT_GE(passSteps, 8);
        RecordProperty("steps", passSteps);
        states = {StateOf(before, after), StateOf(last, after), StateOf(passed, after)};
        ASSERT_NE(states[1].coins, states[2].coins) << "The session bought nothing";
    }

    int passSteps = 0;
    DateTime after;
    Files passed;
    /// The save before, the last save and the save of the quit, started at the same time.
    std::vector<GameState> states;
};

/// Cases by step: alone, or with one damaged file afterwards, every file and every damage in turn.
/// Shared out by step, so that the cases run side by side.
class KilledSaveTest : public SavePassTest, public ::testing::WithParamInterface<std::tuple<bool, int>> {};

constexpr int SHARDS = 3;

TEST_P(KilledSaveTest, CostsAtMostOneSave) {
    const auto [isDamaged, shard] = GetParam();
    const std::vector<std::string> targets = Targets(last);
    for (int step = 1 + shard; step <= passSteps; step += SHARDS) {
        FaultyDisk killing;
        PlayAndQuit(killing, [&](int steps) { killing.killedAfter = steps + step - 1; });
        const Files killed = FilesOf(Storage());
        const std::size_t turn = static_cast<std::size_t>(step) * 7;
        const Damage damage = isDamaged ? Damage{targets[turn % targets.size()], DAMAGES[turn % std::size(DAMAGES)]}
                                        : Damage{"nothing", EDamage::Delete};
        SCOPED_TRACE("killed at step " + std::to_string(step));
        ExpectStartDespite(killed, damage, after, states, isDamaged);
    }
}

INSTANTIATE_TEST_SUITE_P(DamagedSaveTest, KilledSaveTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Range(0, SHARDS)));

class FullDiskTest : public SavePassTest, public ::testing::WithParamInterface<int> {};

TEST_P(FullDiskTest, StillStartsAndSavesOnceThereIsSpace) {
    for (int step = 1 + GetParam(); step <= passSteps; step += SHARDS) {
        const std::string clue = "full from step " + std::to_string(step);
        FaultyDisk full;
        PlayAndQuit(full, [&](int steps) { full.fullAfter = steps + step - 1; });
        // Still full at the next start.
        full.fullAfter = full.Steps();
        setup.now = after;
        setup.files = &full;
        if (TryStart(clue, "the game cannot start on the full disk")) {
            ExpectOneOf(State(), states, clue);
            Stop();
        }
        // The space is back.
        setup.files = nullptr;
        setup.now = after;
        if (TryStart(clue)) {
            ExpectOneOf(State(), states, clue);
            ExpectLaterStartsAndSaves(clue);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DamagedSaveTest, FullDiskTest, ::testing::Range(0, SHARDS));

TEST_F(SaveAttackTest, AfterAnUpdateFromAFolderWithoutCopiesAFileThatDidNotChangeComesBackFromItsCopy) {
    // As a build before the copies left it.
    Files old;
    for (const auto& [name, bytes] : last) {
        if (name.ends_with(".bin") && name != "Journal.bin" && name.find(PREVIOUS) == name.npos &&
            name.find(".damaged") == name.npos) {
            old[name] = bytes;
        }
    }
    LayData(old);
    setup.now = then;
    Start();
    Play(30);
    Stop();
    const Files updated = FilesOf(Storage());
    const DateTime at = setup.now;
    const std::vector<GameState> states = {StateOf(SaveBefore(updated), at), StateOf(updated, at)};
    int unchanged = 0;
    for (const auto& [name, bytes] : old) {
        if (!updated.contains(name) || updated.at(name) != bytes) {
            continue;
        }
        ++unchanged;
        const Damage damage{name, EDamage::Flip};
        ExpectStartDespite(updated, damage, at, states, false);
        EXPECT_EQ(DiskFileSystem().Read(Storage() / name), bytes) << name << " has no copy to come back from";
    }
    EXPECT_GE(unchanged, 3);
}

/// A journal with a checksum that holds, whose list names what it should not beside the files of `saves`.
std::string Journal(const Files& saves, const Files& files) {
    Orvane::SaveList list = Orvane::SaveList::Decode(saves.at("SaveList.bin")).value();
    ++list.pass;
    std::vector<std::string> versions;
    for (const auto& [name, bytes] : files) {
        list.files[name] = {Orvane::Digest(bytes), list.files.contains(name) ? list.files.at(name).last : ""};
        versions.push_back(bytes);
    }
    std::string body = fmt::format("#list\n{}\n{}", list.Encode().size(), list.Encode());
    for (const std::string& bytes : versions) {
        body += fmt::format("#version\n{}\n{}", bytes.size(), bytes);
    }
    return fmt::format("{:016x}\n", StableHash(body)) + body;
}

TEST_F(SaveAttackTest, AJournalThatNamesAnythingButTheGamesOwnSaveFilesIsSetAside) {
    const auto hasCopy = [&](const std::string& name) { return last.contains(name + std::string(PREVIOUS)); };
    const std::vector<std::string> targets = Targets(last);
    const std::string model = *std::ranges::find_if(targets, hasCopy);
    const std::string copy = model + std::string(PREVIOUS);
    const std::string evidence = model + ".damaged";
    const std::vector<std::string> names = {std::string(255, 'a'), std::string(300, 'b'), evidence,      copy,
                                            model + ".tmp",        "Journal.bin",         "SaveList.bin"};
    for (const std::string& name : names) {
        Files laid = last;
        laid[evidence] = "kept evidence";
        laid["Journal.bin"] = Journal(last, {{name, "crafted"}, {model, last.at(model)}});
        const std::string clue = "a journal naming " + name.substr(0, 40);
        LayData(laid);
        setup.now = then;
        if (!TryStart(clue)) {
            continue;
        }
        ExpectOneOf(State(), {beforeState, lastState}, clue);
        const Files files = FilesOf(Storage());
        EXPECT_EQ(files.at(evidence), "kept evidence") << clue;
        EXPECT_EQ(files.at(copy), last.at(copy)) << clue;
        EXPECT_FALSE(files.contains(model + ".tmp")) << clue;
        EXPECT_FALSE(files.contains(std::string(255, 'a')) || files.contains(std::string(255, 'a') + ".previous"))
            << clue;
        EXPECT_TRUE(files.contains("Journal.bin.damaged")) << clue << ": the journal is not kept";
        ExpectLaterStartsAndSaves(clue);
    }
}

TEST_F(SaveAttackTest, ACutOrEmptiedKeyValueFileIsDamagedAndPaysNoRewardTwice) {
    const std::string name = "DatabaseFile.bin";
    const std::size_t size = last.at(name).size();
    ExpectStartDespite(last, {name, EDamage::Empty}, then, {beforeState, lastState});
    for (std::size_t keep = 10; keep < size; keep += std::max<std::size_t>(1, (size - 10) / 23)) {
        ExpectStartDespite(last, {name, EDamage::Cut, keep}, then, {beforeState, lastState});
    }
    ExpectStartDespite(last, {name, EDamage::Cut, size - 1}, then, {beforeState, lastState});
}

/// The played save with a file taken out of the set, as before a pass first writes it: here the stations' upgrades,
/// which the player buys with the wallet's coins, so that a mix of two saves shows.
class FirstWriteTest : public SavePassTest, public ::testing::WithParamInterface<bool> {
protected:
    static constexpr std::string_view NEW_FILE = "UDo.bin";

    Files Prepared(const Files& played) const override {
        Files start = played;
        start.erase(std::string(NEW_FILE));
        start.erase(std::string(NEW_FILE) + std::string(PREVIOUS));
        if (GetParam()) {
            Orvane::SaveList list = Orvane::SaveList::Decode(start.at("SaveList.bin")).value();
            list.files.erase(std::string(NEW_FILE));
            start["SaveList.bin"] = list.Encode();
        } else {
            // The first pass after an update from a build that kept no list.
            start.erase("SaveList.bin");
        }
        return start;
    }

    void SetUp() override {
        SavePassTest::SetUp();
        ASSERT_NE(states[1].stations.front().level, states[2].stations.front().level) << "The session bought nothing";
    }
};

TEST_P(FirstWriteTest, AKillAndALostJournalPayNoRewardTwice) {
    for (int step = 1; step <= passSteps; ++step) {
        FaultyDisk killing;
        PlayAndQuit(killing, [&](int steps) { killing.killedAfter = steps + step - 1; });
        const Files killed = FilesOf(Storage());
        SCOPED_TRACE("killed at step " + std::to_string(step));
        const Damage lost = killed.contains("Journal.bin") ? Damage{"Journal.bin", DAMAGES[step % std::size(DAMAGES)]}
                                                           : Damage{"nothing", EDamage::Delete};
        ExpectStartDespite(killed, lost, after, {states[1], states[2]});
    }
}

INSTANTIATE_TEST_SUITE_P(DamagedSaveTest, FirstWriteTest, ::testing::Bool());

/// The first save of a new game: no list names the files that it writes, nor vouches against them.
TEST_F(DamagedSaveTest, TheFirstSaveOfANewGameKilledAtAnyStepWithItsJournalLostIsWholeOrNone) {
    expectsErrors = true;
    const DateTime start = setup.now;
    const fs::path storage = DataDir().Path() / STORAGE;
    // A new game killed after `steps` and started again, always at the same moment: the state that the disk kept.
    const auto killedAfter = [&](int steps, bool losesJournal) {
        fs::remove_all(DataDir().Path());
        fs::create_directories(DataDir().Path());
        FaultyDisk killing;
        killing.killedAfter = steps;
        setup.files = &killing;
        setup.now = start;
        Start();
        Play(16);
        Stop();
        setup.files = nullptr;
        const Files killed = FilesOf(storage);
        if (losesJournal) {
            fs::remove(storage / "Journal.bin");
        }
        setup.now = start + TimeSpan::FromSeconds(60);
        Start();
        const GameState state = State();
        Stop();
        return std::pair{state, killed};
    };
    const GameState none = killedAfter(0, false).first;
    // The first pass ends where a kill leaves a list that names its files, and no journal.
    const auto isSaved = [](const Files& files) {
        const auto list = files.find("SaveList.bin");
        return list != files.end() && !files.contains("Journal.bin") &&
               !Orvane::SaveList::Decode(list->second).value_or(Orvane::SaveList()).files.empty();
    };
    std::vector<GameState> states;
    int step = 1;
    for (;; ++step) {
        const auto [state, killed] = killedAfter(step, true);
        ASSERT_LT(step, 400) << "no pass ended";
        if (isSaved(killed)) {
            break;
        }
        states.push_back(state);
    }
    const GameState firstSave = killedAfter(step, false).first;
    ASSERT_NE(firstSave.stations.front().level, none.stations.front().level) << "The first save bought nothing";
    for (std::size_t i = 0; i < states.size(); ++i) {
        const GameState& state = states[i];
        const bool isOne = (state.coins == none.coins && state.stations == none.stations) ||
                           (state.coins == firstSave.coins && state.stations == firstSave.stations);
        EXPECT_TRUE(isOne) << "killed after step " << i + 1 << ": the wallet " << state.coins
                           << " and the stations come from no one save";
    }
}

/// A folder whose list is older than its files, as another build, a restore by hand or a merged backup leaves it.
TEST_F(SaveAttackTest, AListOlderThanTheFilesCostsNoFileThatLoadsWhole) {
    const auto playOn = [&](const Files& saves, double seconds) {
        LayData(saves);
        setup.now = then;
        Start();
        Play(seconds);
        Stop();
        return std::pair{FilesOf(Storage()), setup.now};
    };
    // Played on by a build that keeps no list: it rewrites the files, and leaves the list as it was.
    Files unlisted = last;
    unlisted.erase("SaveList.bin");
    const auto [later, at] = playOn(unlisted, 20);
    // Three saves on, with the list.
    const auto [threeOn, atThreeOn] = playOn(last, 50);
    const auto listOf = [](Files files, const Files& other) {
        files["SaveList.bin"] = other.at("SaveList.bin");
        return files;
    };
    const auto backupOver = [&](Files files, const Files& backup, bool withCopies = true) {
        for (const auto& [name, bytes] : backup) {
            if (name != "SaveList.bin" && (withCopies || !name.ends_with(PREVIOUS))) {
                files[name] = bytes;
            }
        }
        return files;
    };
    const struct {
        std::string clue;
        Files saves;
        DateTime at;
        GameState state;
    } cases[] = {
        {"played on by a build without the list", listOf(later, last), at, StateOf(later, at)},
        {"put back by hand beside a later list", backupOver(later, last), at, StateOf(last, at)},
        {"a backup from before the list, merged", backupOver(later, unlisted), at, StateOf(last, at)},
        {"the files of a backup three saves old, without their copies", backupOver(threeOn, last, false), atThreeOn,
         StateOf(last, atThreeOn)},
    };
    for (const auto& test : cases) {
        const Damage nothing{"nothing", EDamage::Delete};
        ExpectStartDespite(test.saves, nothing, test.at, {test.state});
        const Files files = FilesOf(Storage());
        EXPECT_TRUE(std::ranges::none_of(files, [](const auto& file) { return file.first.ends_with(".damaged"); }))
            << test.clue;
    }
}

TEST_F(DamagedSaveTest, AFirstStartOnAFullDiskWritesTheDeviceIdBeforeAnyEncryptedSave) {
    expectsErrors = true;
    const fs::path storage = DataDir().Path() / STORAGE;
    FaultyDisk full;
    full.fullAfter = 0;
    setup.files = &full;
    Start();
    Play(10);
    EXPECT_FALSE(fs::exists(storage / "App.bin"));
    // The space is back.
    full.fullAfter.reset();
    Play(80);
    Stop();
    setup.files = nullptr;
    const Files saved = FilesOf(storage);
    ASSERT_TRUE(saved.contains("App.bin"));
    // A device draws a new id wherever it finds none.
    ++setup.seed;
    Start();
    const Files started = FilesOf(storage);
    EXPECT_TRUE(std::ranges::none_of(started, [](const auto& file) { return file.first.ends_with(".damaged"); }));
    EXPECT_EQ(started.at("App.bin"), saved.at("App.bin"));
}

/// What a start does with the device id that the encrypted saves were written with.
class DeviceIdTest : public SaveAttackTest {
protected:
    fs::path IdFile() const { return DataDir().Path() / "device-id"; }

    /// A start that is refused, having changed nothing; gives the refusal.
    std::string ExpectRefused(const Files& saves, const std::string& id, const std::string& clue) {
        LayData(saves);
        DiskFileSystem().Replace(IdFile(), id);
        const Files before = FilesOf(Storage());
        setup.now = then;
        const Log::Capture lines;
        try {
            Start();
            ADD_FAILURE() << clue << ": started";
        } catch (const std::exception&) {
            // Refused, as it should be.
        }
        Stop();
        const std::vector<std::string> refusals = lines.Lines();
        const auto refusal = std::ranges::find_if(
            refusals, [](const std::string& line) { return line.find("cannot start") != line.npos; });
        EXPECT_EQ(FilesOf(Storage()), before) << clue;
        EXPECT_EQ(DiskFileSystem().Read(IdFile()), id) << clue;
        return refusal != refusals.end() ? *refusal : std::string();
    }
};

TEST_F(DeviceIdTest, OneThatDiffersInCaseOrSpaceIsTheSameAndOneGoneForGoodCostsOnlyTheEncryptedParts) {
    ASSERT_TRUE(Played().files.root.contains("device-id"));
    const std::string id = Played().files.root.at("device-id");
    std::string upper = id;
    std::ranges::transform(upper, upper.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    for (const std::string& same : {id.substr(0, 32) + "\r\n", upper, " " + id, id.substr(0, 32)}) {
        LayData(last);
        DiskFileSystem().Replace(IdFile(), same);
        setup.now = then;
        if (!TryStart(same)) {
            continue;
        }
        ExpectOneOf(State(), {lastState}, same);
        Stop();
        EXPECT_TRUE(std::ranges::none_of(FilesOf(Storage()), [](const auto& file) {
            return file.first.ends_with(".damaged");
        })) << same;
    }

    LayData(last);
    fs::remove(IdFile());
    setup.now = then;
    // Else the new id would be the one that the played save was made with.
    ++setup.seed;
    ASSERT_TRUE(TryStart("a deleted device-id"));
    ExpectOneOf(State(), {lastState}, "a deleted device-id");
    Files files = FilesOf(Storage());
    EXPECT_EQ(files["App.bin.damaged"], last.at("App.bin"));
    EXPECT_EQ(files["App.bin.previous.damaged"], last.at("App.bin.previous"));
    ExpectLaterStartsAndSaves("a deleted device-id");
    EXPECT_NE(DiskFileSystem().Read(IdFile()).value_or(id), id);
}

TEST_F(DeviceIdTest, OneThatIsWellFormedButWrongIsRefusedWithAWayOnThatWorks) {
    const std::string id = Played().files.root.at("device-id");
    // From 12 on, the user id's first characters change, while the other encrypted files lose a name.
    for (const std::size_t at : {std::size_t{1}, std::size_t{4}, std::size_t{9}, std::size_t{12}, std::size_t{15}}) {
        std::string wrong = id;
        wrong[at] = wrong[at] == '0' ? '1' : '0';
        const std::string refusal = ExpectRefused(last, wrong, "one digit changed at " + std::to_string(at));
        EXPECT_THAT(refusal, ::testing::HasSubstr("cannot be read")) << at;
        EXPECT_THAT(refusal, ::testing::HasSubstr("delete it")) << at;
    }
    // As the refusal says.
    fs::remove(IdFile());
    ++setup.seed;
    ASSERT_TRUE(TryStart("the wrong device-id deleted"));
    ExpectOneOf(State(), {lastState}, "the wrong device-id deleted");
    EXPECT_TRUE(FilesOf(Storage()).contains("App.bin.damaged"));
    ExpectLaterStartsAndSaves("the wrong device-id deleted");
}

TEST_F(DeviceIdTest, AnEncryptedFileDamagedInItsFirstBlockAloneGoesBackWithTheRest) {
    Files damaged = last;
    damaged["App.bin"][3] ^= 1;
    ExpectStartDespite(damaged, {"nothing", EDamage::Delete}, then, {beforeState, lastState});
    EXPECT_EQ(FilesOf(Storage()).at("App.bin.damaged"), damaged.at("App.bin"));
}

} // namespace
} // namespace Pellory::Testing
