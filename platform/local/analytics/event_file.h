#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>

#include "engine/base/clock.h"
#include "platform/ports/event_parameter.h"

namespace spdlog {
class logger;
}

namespace Orvane {

/// Events as lines of JSON. A full file is moved aside, replacing the one before it; one that cannot be written is
/// given up, because analytics must never stop the game.
class EventFile {
public:
    static constexpr std::size_t MAX_BYTES = 1 << 20;

    EventFile(const IClock& clock, const std::filesystem::path& file);
    ~EventFile();

    /// Writes {"time": ..., <fields>, "parameters": {<parameters>}}.
    void Append(std::initializer_list<EventParameter> fields, EventParameters parameters = {});

private:
    const IClock& _clock;
    std::unique_ptr<spdlog::logger> _lines;
};

} // namespace Orvane
