#include "engine/base/file_system.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace Orvane {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view ASIDE_SUFFIX = ".damaged";
/// A longer number is no name that KeepAside gave.
constexpr std::size_t MAX_DIGITS = 9;
/// A removal costs about as much as a write: a pile that an older build left shrinks by this many with each new one, so
/// that no start pays for all of it.
constexpr std::size_t REMOVED_AT_ONCE = 4;

/// The number of `name` among what was set aside from `base`, if it is one of them.
std::optional<std::uint64_t> AsideNumber(std::string_view name, std::string_view base) {
    if (!name.starts_with(base) || !name.substr(base.size()).starts_with(ASIDE_SUFFIX)) {
        return std::nullopt;
    }
    name.remove_prefix(base.size() + ASIDE_SUFFIX.size());
    if (name.empty()) {
        return 1;
    }
    if (!name.starts_with('.') || name.size() < 2 || name.size() > MAX_DIGITS + 1 || name[1] == '0') {
        return std::nullopt;
    }
    std::uint64_t number = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data() + 1, end, number);
    return error == std::errc() && stop == end && number >= 2 ? std::optional(number) : std::nullopt;
}

fs::path AsideName(const fs::path& path, std::uint64_t number) {
    std::string name = path.string() + std::string(ASIDE_SUFFIX);
    return number == 1 ? name : name + '.' + std::to_string(number);
}

class DiskFile final : public IOutputFile {
public:
    DiskFile(const fs::path& path, int flags) : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        Check(_descriptor, "Cannot open ");
    }
    DiskFile(const DiskFile&) = delete;
    ~DiskFile() override { close(_descriptor); }

    void Write(std::string_view bytes) override {
        while (!bytes.empty()) {
            bytes.remove_prefix(
                Check(TEMP_FAILURE_RETRY(write(_descriptor, bytes.data(), bytes.size())), "Cannot write "));
        }
    }

    void Sync() override { Check(fsync(_descriptor), "Cannot sync "); }

    std::string ReadAll() {
        std::string bytes;
        char buffer[16384];
        while (const std::size_t count =
                   Check(TEMP_FAILURE_RETRY(read(_descriptor, buffer, sizeof(buffer))), "Cannot read ")) {
            bytes.append(buffer, count);
        }
        return bytes;
    }

private:
    std::size_t Check(ssize_t result, const char* failure) const {
        if (result < 0) {
            const int code = errno;
            throw std::system_error(code, std::generic_category(), failure + _path.string());
        }
        return static_cast<std::size_t>(result);
    }

    fs::path _path;
    int _descriptor;
};

/// The name after the newest of `numbers`.
fs::path NextAside(const fs::path& path, const std::vector<std::uint64_t>& numbers) {
    const fs::path kept = AsideName(path, numbers.empty() ? 1 : numbers.back() + 1);
    if (!AsideNumber(kept.filename().string(), path.filename().string())) {
        throw std::system_error(std::make_error_code(std::errc::file_exists), "No name is left for " + path.string());
    }
    return kept;
}

} // namespace

void IFileSystem::Replace(const fs::path& path, std::string_view bytes) {
    const fs::path temporary = path.string() + ".tmp";
    std::unique_ptr<IOutputFile> file = CreateTemporary(temporary);
    try {
        file->Write(bytes);
        if (Read(temporary) != bytes) {
            throw std::system_error(std::make_error_code(std::errc::io_error), "Bad copy of " + path.string());
        }
        file->Sync();
        file.reset();
        Rename(temporary, path);
    } catch (...) {
        file.reset();
        try {
            Remove(temporary);
        } catch (const std::exception&) {
            // The next write removes the leftover; the first failure is the one to report.
        }
        throw;
    }
}

std::unique_ptr<IOutputFile> IFileSystem::CreateTemporary(const fs::path& temporary) {
    try {
        return Create(temporary);
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::file_exists) {
            throw;
        }
    }
    if (IsPlainFile(temporary)) {
        // Left by a write that was cut short: it never became any file's content.
        Remove(temporary);
    } else {
        const fs::path kept = KeepAside(temporary);
        Log::Error("{} was in the way of a write; it is kept as {}", temporary.string(), kept.string());
    }
    return Create(temporary);
}

std::vector<std::uint64_t> IFileSystem::AsideNumbers(const fs::path& path) {
    const std::string base = path.filename().string();
    std::vector<std::uint64_t> numbers;
    for (const std::string& name : List(path.parent_path())) {
        if (const std::optional<std::uint64_t> number = AsideNumber(name, base)) {
            numbers.push_back(*number);
        }
    }
    std::ranges::sort(numbers);
    return numbers;
}

fs::path IFileSystem::AsidePath(const fs::path& path) {
    return NextAside(path, AsideNumbers(path));
}

fs::path IFileSystem::KeepAside(const fs::path& path) {
    const std::vector<std::uint64_t> numbers = AsideNumbers(path);
    const fs::path kept = NextAside(path, numbers);
    Rename(path, kept);
    // With the new one, the newest KEPT_ASIDE stay.
    for (std::size_t i = 0; i + KEPT_ASIDE <= numbers.size() && i < REMOVED_AT_ONCE; ++i) {
        try {
            RemoveAll(AsideName(path, numbers[i]));
        } catch (const std::exception&) {
            // Tried again when the next one is set aside.
        }
    }
    return kept;
}

bool DiskFileSystem::Exists(const fs::path& path) {
    return fs::exists(path);
}

std::optional<std::string> DiskFileSystem::Read(const fs::path& path) {
    if (!fs::exists(path)) {
        return std::nullopt;
    }
    return DiskFile(path, O_RDONLY).ReadAll();
}

std::unique_ptr<IOutputFile> DiskFileSystem::Create(const fs::path& path) {
    // With O_CREAT, O_EXCL fails on a link too, a dangling one included, and so never writes through one.
    return std::make_unique<DiskFile>(path, O_WRONLY | O_CREAT | O_EXCL);
}

void DiskFileSystem::Rename(const fs::path& from, const fs::path& to) {
    fs::rename(from, to);
}

void DiskFileSystem::Remove(const fs::path& path) {
    fs::remove(path);
}

void DiskFileSystem::RemoveAll(const fs::path& path) {
    fs::remove_all(path);
}

void DiskFileSystem::CreateFolders(const fs::path& path) {
    fs::create_directories(path);
}

std::vector<std::string> DiskFileSystem::List(const fs::path& folder) {
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) {
        return names;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

bool DiskFileSystem::IsPlainFile(const fs::path& path) {
    struct stat status {};
    constexpr mode_t OWNER_READ_WRITE = S_IRUSR | S_IWUSR;
    return lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1 &&
           (status.st_mode & OWNER_READ_WRITE) == OWNER_READ_WRITE;
}

void DiskFileSystem::SyncFolder(const fs::path& folder) {
    DiskFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

} // namespace Orvane
