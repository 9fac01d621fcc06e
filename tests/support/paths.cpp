/*
 * Locates the source and program folders from paths fixed at build time, and manages temporary
 * folders that live as long as their TempDir.
 */
#include "tests/support/paths.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace Orvane::Testing {

std::filesystem::path SourceDir() {
    return PELLORY_SOURCE_DIR;
}

std::filesystem::path ProgramDir() {
    return PELLORY_PROGRAM_DIR;
}

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "pellory-test-XXXXXX";
    // The X's are replaced in place, so afterwards the pattern holds the real folder name.
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    _path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(_path, ignored);
}

void TempDir::Write(const std::filesystem::path& relative, std::string_view content) const {
    std::filesystem::create_directories((_path / relative).parent_path());
    std::ofstream(_path / relative, std::ios::binary) << content;
}

} // namespace Orvane::Testing
