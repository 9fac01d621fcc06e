#pragma once

#include <filesystem>
#include <string_view>

namespace Orvane::Testing {

/// The root of the repository.
std::filesystem::path SourceDir();
/// Where the built programs are.
std::filesystem::path ProgramDir();

/// An empty folder that is removed with its content afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    /// Makes the file and the folders above it.
    void Write(const std::filesystem::path& relative, std::string_view content) const;

private:
    std::filesystem::path _path;
};

} // namespace Orvane::Testing
