#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <system_error>

#include "engine/base/file_system.h"

namespace Orvane::Testing {

/// The real disk, with faults to order. Every step that changes the disk (creating, writing, syncing, renaming or
/// removing a file, syncing a folder) is counted, so that a test can fail each step of a save in turn.
class FaultyDisk : public DiskFileSystem {
public:
    enum class EStep { None, Open, Write, ShortWrite, Sync, Rename, SyncFolder };

    /// This step fails for the files (or the folder) whose name contains `victim`; a failed or short write keeps half
    /// the bytes.
    EStep failing = EStep::None;
    std::string victim;
    /// After this many steps the game is as good as killed: no later step reaches the disk, and each fails.
    std::optional<int> killedAfter;
    /// After this many steps the disk is full: a file can still be renamed or removed, but no byte is written.
    std::optional<int> fullAfter;
    /// Reading these files, by name, fails with an input/output error.
    std::set<std::string> unreadable;

    /// The steps counted so far.
    int Steps() const { return _steps; }
    /// The step that last renamed a file into this name, or none.
    std::optional<int> RenamedAt(const std::string& name) const {
        const auto found = _renamed.find(name);
        return found != _renamed.end() ? std::optional(found->second) : std::nullopt;
    }

    std::optional<std::string> Read(const std::filesystem::path& path) override {
        if (unreadable.contains(path.filename().string())) {
            throw std::system_error(std::make_error_code(std::errc::io_error), "Cannot read " + path.string());
        }
        return DiskFileSystem::Read(path);
    }

    std::unique_ptr<IOutputFile> Create(const std::filesystem::path& path) override {
        Step(path, StepFor(path) == EStep::Open, true);
        return std::make_unique<File>(*this, path, DiskFileSystem::Create(path), StepFor(path));
    }

    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        Step(to, StepFor(to) == EStep::Rename, false);
        DiskFileSystem::Rename(from, to);
        _renamed[to.filename().string()] = _steps;
    }

    void Remove(const std::filesystem::path& path) override {
        Step(path, false, false);
        DiskFileSystem::Remove(path);
    }

    void RemoveAll(const std::filesystem::path& path) override {
        Step(path, false, false);
        DiskFileSystem::RemoveAll(path);
    }

    void SyncFolder(const std::filesystem::path& folder) override {
        Step(folder, StepFor(folder) == EStep::SyncFolder, false);
        DiskFileSystem::SyncFolder(folder);
    }

private:
    class File final : public IOutputFile {
    public:
        File(FaultyDisk& disk, std::filesystem::path path, std::unique_ptr<IOutputFile> file, EStep step)
            : _disk(disk), _path(std::move(path)), _real(std::move(file)), _failing(step) {}

        void Write(std::string_view bytes) override {
            _disk.Step(_path, false, true);
            const bool isCut = _failing == EStep::Write || _failing == EStep::ShortWrite;
            _real->Write(isCut ? bytes.substr(0, bytes.size() / 2) : bytes);
            FailIf(_failing == EStep::Write, std::errc::no_space_on_device, _path);
        }

        void Sync() override {
            _disk.Step(_path, _failing == EStep::Sync, false);
            _real->Sync();
        }

    private:
        FaultyDisk& _disk;
        std::filesystem::path _path;
        std::unique_ptr<IOutputFile> _real;
        EStep _failing;
    };

    /// Names the file, as the real disk's errors do.
    static void FailIf(bool fails, std::errc code, const std::filesystem::path& path) {
        if (fails) {
            throw std::system_error(std::make_error_code(code), "Cannot change " + path.string());
        }
    }

    /// Counts one step, and fails it when it is ordered to, when the game is killed or when it needs space.
    void Step(const std::filesystem::path& path, bool isTargeted, bool needsSpace) {
        ++_steps;
        FailIf(killedAfter && _steps > *killedAfter, std::errc::io_error, path);
        FailIf(isTargeted || (needsSpace && fullAfter && _steps > *fullAfter), std::errc::no_space_on_device, path);
    }

    EStep StepFor(const std::filesystem::path& path) const {
        return path.filename().string().find(victim) != std::string::npos ? failing : EStep::None;
    }

    int _steps = 0;
    std::map<std::string, int> _renamed;
};

} // namespace Orvane::Testing
