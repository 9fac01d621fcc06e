#include <filesystem>
#include <map>

#include "engine/base/file_system.h"
#include "game/services/abstraction/i_level_service.h"
#include "tests/support/playtest_fixture.h"

namespace Pellory::Testing {
namespace {

namespace fs = std::filesystem;

using DamagedSaveTest = PlaytestFixture;

std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename().string()] = DiskFileSystem().Read(entry.path()).value();
    }
    return files;
}

void Lay(const fs::path& folder, const std::map<std::string, std::string>& files) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, bytes] : files) {
        DiskFileSystem().Replace(folder / name, bytes);
    }
}

TEST_F(DamagedSaveTest, AFlippedBitInAnySaveFileCostsAtMostTheLastSave) {
    Start();
    Get<ILevelService>().UnlockNextLevel();
    Get<ILevelService>().UnlockNextLevel();
    Restart();
    Play(300);
    Stop();
    const DateTime then = setup.now;
    const fs::path storage = DataDir().Path() / "0_Storage";
    const std::map<std::string, std::string> played = Files(storage);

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

} // namespace
} // namespace Pellory::Testing
