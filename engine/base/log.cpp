/*
 * Routes log lines to stderr or a capture, and also to a rotating file when one is set. Write is
 * the path every line takes, and one mutex guards the shared state, captured lines included.
 * Captures nest through `_outer`, so they must be destroyed in the reverse order of their
 * creation.
 */
#include "engine/base/log.h"

#include <algorithm>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace Orvane::Log {
namespace {

// 1,048,576 bytes. SetFile keeps one rotated file besides the current one, so the log takes about
// twice this.
constexpr std::size_t MAX_FILE_BYTES = 1 << 20;

struct State {
    State() { console.set_pattern("%l: %v"); }

    std::mutex mutex;
    // The `_st` sinks do no locking of their own, so logging through them needs the mutex above.
    spdlog::logger console{"console", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::unique_ptr<spdlog::logger> file;
    ELevel consoleLevel = ELevel::Warning;
    Capture* capture = nullptr;
    int errorCount = 0;
};

State& Shared() {
    // Built on first use, which C++ makes thread-safe, so even static initialisers can log.
    static State state;
    return state;
}

spdlog::level::level_enum Severity(ELevel level) {
    // Indexed by the value of ELevel, so the order must match that enum.
    constexpr spdlog::level::level_enum SEVERITIES[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return SEVERITIES[static_cast<int>(level)];
}

} // namespace

void Write(ELevel level, std::string_view text) {
    State& state = Shared();
    const std::scoped_lock lock(state.mutex);
    if (level == ELevel::Error) {
        ++state.errorCount;
    }
    // A capture takes lines of every level; the console threshold does not apply to it.
    if (state.capture) {
        state.capture->_lines.emplace_back(text);
    } else if (level >= state.consoleLevel) {
        state.console.log(Severity(level), text);
    }
    if (state.file) {
        state.file->log(Severity(level), text);
    }
}

void Exception(const std::exception_ptr& error) {
    try {
        // Rethrowing is how the type behind the pointer is found; `error` must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        Write(ELevel::Error, exception.what());
    } catch (...) {
        Write(ELevel::Error, "Unknown exception");
    }
}

int ErrorCount() {
    const std::scoped_lock lock(Shared().mutex);
    return Shared().errorCount;
}

void SetConsoleLevel(ELevel level) {
    const std::scoped_lock lock(Shared().mutex);
    Shared().consoleLevel = level;
}

void SetFile(const std::filesystem::path& path) {
    State& state = Shared();
    const std::scoped_lock lock(state.mutex);
    // Closed first, so the same path is never open twice. If opening the new file throws, file
    // logging stays off.
    state.file.reset();
    if (path.empty()) {
        return;
    }
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path.string(), MAX_FILE_BYTES, 1);
    state.file = std::make_unique<spdlog::logger>("file", std::move(sink));
    state.file->set_pattern("%Y-%m-%d %T %l: %v");
    state.file->flush_on(spdlog::level::info);
    // A full disk must not turn every line into a second complaint.
    state.file->set_error_handler([](const std::string&) {});
}

Capture::Capture() {
    const std::scoped_lock lock(Shared().mutex);
    _outer = std::exchange(Shared().capture, this);
}

Capture::~Capture() {
    const std::scoped_lock lock(Shared().mutex);
    Shared().capture = _outer;
}

std::vector<std::string> Capture::Lines() const {
    // Copies under the lock, since other threads may be appending.
    const std::scoped_lock lock(Shared().mutex);
    return _lines;
}

bool Capture::Contains(std::string_view text) const {
    return std::ranges::any_of(Lines(), [&](const std::string& line) { return line.find(text) != line.npos; });
}

} // namespace Orvane::Log
