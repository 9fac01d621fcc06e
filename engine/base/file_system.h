#pragma once

#include <cstdint>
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
    /// How many things set aside from one path are kept.
    static constexpr int KEPT_ASIDE = 3;

    virtual ~IFileSystem() = default;

    virtual bool Exists(const std::filesystem::path& path) = 0;
    /// None when there is no such file.
    virtual std::optional<std::string> Read(const std::filesystem::path& path) = 0;
    /// A new file. Fails with std::errc::file_exists when anything is at `path`, a link included, so that no write goes
    /// through what was put there.
    virtual std::unique_ptr<IOutputFile> Create(const std::filesystem::path& path) = 0;
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    /// A file, a link or an empty folder.
    virtual void Remove(const std::filesystem::path& path) = 0;
    /// Also a folder with all it holds. A link is removed, never followed.
    virtual void RemoveAll(const std::filesystem::path& path) = 0;
    virtual void CreateFolders(const std::filesystem::path& path) = 0;
    /// The names of what `folder` holds, files and folders alike, in no set order. None when there is no such folder.
    virtual std::vector<std::string> List(const std::filesystem::path& folder) = 0;
    /// Whether `path` is a file of its own, as a write makes one: not a link, a folder or a device, nor a file with
    /// another name elsewhere or one that its owner may not read and write.
    virtual bool IsPlainFile(const std::filesystem::path& path) = 0;
    /// Returns once the renames and removals in `folder` are on the disk.
    virtual void SyncFolder(const std::filesystem::path& folder) = 0;

    /// Writes a temporary file, reads it back, syncs and renames it: `path` is always wholly old or wholly new. A file
    /// at the temporary name is what a write cut short left, and is removed; anything else there is set aside and
    /// logged.
    void Replace(const std::filesystem::path& path, std::string_view bytes);
    /// Where KeepAside would move `path`: "<path>.damaged", or "<path>.damaged.N" numbered on from the newest there.
    std::filesystem::path AsidePath(const std::filesystem::path& path);
    /// Moves what is at `path`, a file, a folder or a link, to AsidePath, and removes the oldest set aside from `path`
    /// before, a few at a time, till the newest KEPT_ASIDE are left. Gives where it went.
    std::filesystem::path KeepAside(const std::filesystem::path& path);

private:
    /// Numbers of what was set aside from `path`, "<path>.damaged" being 1, from the oldest.
    std::vector<std::uint64_t> AsideNumbers(const std::filesystem::path& path);
    std::unique_ptr<IOutputFile> CreateTemporary(const std::filesystem::path& temporary);
};

class DiskFileSystem : public IFileSystem {
public:
    bool Exists(const std::filesystem::path& path) override;
    std::optional<std::string> Read(const std::filesystem::path& path) override;
    std::unique_ptr<IOutputFile> Create(const std::filesystem::path& path) override;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void Remove(const std::filesystem::path& path) override;
    void RemoveAll(const std::filesystem::path& path) override;
    void CreateFolders(const std::filesystem::path& path) override;
    std::vector<std::string> List(const std::filesystem::path& folder) override;
    bool IsPlainFile(const std::filesystem::path& path) override;
    void SyncFolder(const std::filesystem::path& folder) override;
};

} // namespace Orvane
