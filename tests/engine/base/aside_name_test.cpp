#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/file_system.h"
#include "tests/support/paths.h"

namespace Orvane {
namespace {

namespace fs = std::filesystem;

/// A name that looks set aside from X.bin, but with a leading zero, is none that KeepAside gives: counted, it would
/// number the next one after it.
TEST(AsideNameTest, ALookAlikeWithALeadingZeroNeverNumbersWhatIsSetAsideNext) {
    const Testing::TempDir folder;
    DiskFileSystem disk;
    disk.Replace(folder.Path() / "X.bin.damaged.09", "not evidence of X.bin");
    EXPECT_EQ(disk.AsidePath(folder.Path() / "X.bin"), folder.Path() / "X.bin.damaged");
}

} // namespace
} // namespace Orvane
