#pragma once

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include <spawn.h>
#include <sys/wait.h>

namespace Orvane::Testing {

/// A shell command running beside the test. It must `exec` its program, so that signals reach that.
class Process {
public:
    explicit Process(const std::string& command) {
        const char* arguments[] = {"sh", "-c", command.c_str(), nullptr};
        if (posix_spawnp(&_id, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
            throw std::runtime_error("Cannot start " + command);
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() { End(SIGTERM); }

    /// Gives the wait status, which is 0 for a normal exit.
    int End(int signal) {
        if (_id > 0) {
            kill(_id, signal);
            waitpid(std::exchange(_id, 0), &_status, 0);
        }
        return _status;
    }

private:
    pid_t _id = 0;
    int _status = -1;
};

/// Sets variables of this process's environment, and puts back what they were.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(const std::map<std::string, std::string>& variables) {
        for (const auto& [name, value] : variables) {
            const char* old = std::getenv(name.c_str());
            _old.emplace(name, old ? std::optional<std::string>(old) : std::nullopt);
            setenv(name.c_str(), value.c_str(), 1);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        for (const auto& [name, value] : _old) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

private:
    std::map<std::string, std::optional<std::string>> _old;
};

/// An X server of its own, with no screen behind it.
class VirtualDisplay {
public:
    /// `numberFile` is where the server writes the number that it chose.
    explicit VirtualDisplay(const std::filesystem::path& numberFile, std::string_view screen = "800x1200x24")
        : _server("exec Xvfb -displayfd 1 -screen 0 " + std::string(screen) + " -noreset >'" + numberFile.string() +
                  "' 2>/dev/null") {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (_name.empty() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::stringstream number;
            number << std::ifstream(numberFile).rdbuf();
            if (const std::string text = number.str(); text.ends_with('\n')) {
                _name = ":" + text.substr(0, text.size() - 1);
            }
        }
        if (_name.empty()) {
            throw std::runtime_error("The virtual display did not start");
        }
    }

    /// Such as ":1", for `DISPLAY`.
    const std::string& Name() const { return _name; }

private:
    Process _server;
    std::string _name;
};

} // namespace Orvane::Testing
