#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

/// The process-wide log. Safe to use from workers.
namespace Orvane::Log {

enum class ELevel { Info, Warning, Error };

void Write(ELevel level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(ELevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(ELevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(ELevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Logs a caught exception as an error.
void Exception(const std::exception_ptr& error);

/// Error lines written since the process started.
int ErrorCount();

/// Lines below `level` stay off stderr; the default is Warning.
void SetConsoleLevel(ELevel level);

/// Also writes every line to a size-capped file. An empty path closes it.
void SetFile(const std::filesystem::path& path);

/// Collects the lines written while it lives, and keeps them off stderr.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> Lines() const;
    bool Contains(std::string_view text) const;

private:
    friend void Write(ELevel level, std::string_view text);

    std::vector<std::string> _lines;
    Capture* _outer;
};

} // namespace Orvane::Log
