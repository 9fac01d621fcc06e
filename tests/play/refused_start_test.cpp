#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/file_system.h"
#include "tests/support/playtest_fixture.h"

namespace Pellory::Testing {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> FilesOf(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename().string()] =
            entry.is_regular_file() ? DiskFileSystem().Read(entry.path()).value() : "<not a file>";
    }
    return files;
}

std::vector<std::string> NamesOf(const std::map<std::string, std::string>& files) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files) {
        names.push_back(name);
    }
    return names;
}

class RefusedStartTest : public PlaytestFixture {};

/// A digit from 12 on garbles only the first block of each encrypted save: the user id still loads, and only the
/// models find the other two lost. A refusal that late must still leave the folder as the right id would find it.
TEST_F(RefusedStartTest, AWrongIdThatOnlyTheModelsFindChangesNothingInTheFolder) {
    expectsErrors = true;
    Start();
    Play(60);
    Stop();
    const fs::path storage = DataDir().Path() / "0_Storage";
    const fs::path idFile = DataDir().Path() / "device-id";
    ASSERT_TRUE(fs::exists(storage / "ShDM.bin") && fs::exists(storage / "OsaDM.bin"));
    // A damaged file, which a start that goes on keeps aside as it takes the save before.
    std::string stations = DiskFileSystem().Read(storage / "CDMoD.bin").value();
    stations[stations.size() / 2] ^= 1;
    DiskFileSystem().Replace(storage / "CDMoD.bin", stations);
    std::string id = DiskFileSystem().Read(idFile).value();
    id[12] = id[12] == '0' ? '1' : '0';
    DiskFileSystem().Replace(idFile, id);
    const auto before = FilesOf(storage);

    EXPECT_ANY_THROW(Start());
    Stop();
    const auto after = FilesOf(storage);
    EXPECT_EQ(NamesOf(after), NamesOf(before));
    EXPECT_TRUE(after == before) << "a file's bytes changed";
    EXPECT_EQ(DiskFileSystem().Read(idFile), id);
}

} // namespace
} // namespace Pellory::Testing
