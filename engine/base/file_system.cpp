#include "engine/base/file_system.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace Orvane {
namespace {

namespace fs = std::filesystem;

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

} // namespace

void IFileSystem::Replace(const fs::path& path, std::string_view bytes) {
    const fs::path temporary = path.string() + ".tmp";
    try {
        {
            const std::unique_ptr<IOutputFile> file = Create(temporary);
            file->Write(bytes);
            if (Read(temporary) != bytes) {
                throw std::system_error(std::make_error_code(std::errc::io_error), "Bad copy of " + path.string());
            }
            file->Sync();
        }
        Rename(temporary, path);
    } catch (...) {
        try {
            Remove(temporary);
        } catch (const std::exception&) {
            // The next write replaces the leftover; the first failure is the one to report.
        }
        throw;
    }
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
    return std::make_unique<DiskFile>(path, O_WRONLY | O_CREAT | O_TRUNC);
}

void DiskFileSystem::Rename(const fs::path& from, const fs::path& to) {
    fs::rename(from, to);
}

void DiskFileSystem::Remove(const fs::path& path) {
    fs::remove(path);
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

} // namespace Orvane
