#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

/// A file open for writing; closed when destroyed.
class IOutputFile {
public:
    virtual ~IOutputFile() = default;

    virtual void Write(std::string_view bytes) = 0;
    /// Returns once the bytes are on the disk.
    virtual void Sync() = 0;
};

/// The disk, in steps small enough for a test to fail each. Failures throw std::system_error. Safe on workers.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    virtual bool Exists(const std::filesystem::path& path) = 0;
    /// None when there is no such file.
    virtual std::optional<std::string> Read(const std::filesystem::path& path) = 0;
    virtual std::unique_ptr<IOutputFile> Create(const std::filesystem::path& path) = 0;
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual void Remove(const std::filesystem::path& path) = 0;
    virtual void CreateFolders(const std::filesystem::path& path) = 0;
    /// The names of what `folder` holds, files and folders alike, in no set order. None when there is no such folder.
    virtual std::vector<std::string> List(const std::filesystem::path& folder) = 0;

    /// Writes a temporary file, reads it back, syncs and renames it: `path` is always wholly old or wholly new.
    void Replace(const std::filesystem::path& path, std::string_view bytes);
};

class DiskFileSystem : public IFileSystem {
public:
    bool Exists(const std::filesystem::path& path) override;
    std::optional<std::string> Read(const std::filesystem::path& path) override;
    std::unique_ptr<IOutputFile> Create(const std::filesystem::path& path) override;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void Remove(const std::filesystem::path& path) override;
    void CreateFolders(const std::filesystem::path& path) override;
    std::vector<std::string> List(const std::filesystem::path& folder) override;
};

} // namespace Orvane
