#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/file_system.h"
#include "tests/support/paths.h"

namespace Orvane {
namespace {

namespace fs = std::filesystem;

/// Names that look set aside from X.bin but are none that KeepAside gives: counting one would number the next from it.
TEST(AsideNameTest, ALookAlikeNeverNumbersWhatIsSetAsideNext) {
    const std::pair<const char*, const char*> cases[] = {
        {"X.bin.damaged.09", "a leading zero"},
        {"X.bin.damaged.1", "the first, which has no number"},
    };
    for (const auto& [name, clue] : cases) {
        const Testing::TempDir folder;
        DiskFileSystem disk;
        disk.Replace(folder.Path() / name, "not evidence of X.bin");
        EXPECT_EQ(disk.AsidePath(folder.Path() / "X.bin"), folder.Path() / "X.bin.damaged") << clue;
    }
}

} // namespace
} // namespace Orvane
