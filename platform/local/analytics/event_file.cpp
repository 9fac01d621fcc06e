/*
 * Writes events as lines of JSON through a rotating spdlog file, stamped with UTC time. If the
 * file cannot be opened, _lines stays null and Append does nothing. The clock is held by reference
 * and must outlive this object.
 */
#include "platform/local/analytics/event_file.h"

#include <nlohmann/json.hpp>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include "engine/base/json.h"
#include "engine/base/log.h"

namespace Orvane {
namespace {

void AddMembers(Json& object, EventParameters members) {
    for (const EventParameter& member : members) {
        // Visiting keeps each value's own type, so a number is not written as text. A repeated
        // name overwrites the earlier value.
        std::visit([&](const auto& value) { object[std::string(member.name)] = value; }, member.value);
    }
}

} // namespace

EventFile::EventFile(const IClock& clock, const std::filesystem::path& file) : _clock(clock) {
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), MAX_BYTES, 1);
        _lines = std::make_unique<spdlog::logger>("events", std::move(sink));
        // Just the message, since spdlog's usual prefix would break the JSON.
        _lines->set_pattern("%v");
        _lines->flush_on(spdlog::level::info);
        _lines->set_error_handler([](const std::string&) {});
    } catch (const spdlog::spdlog_ex& error) {
        Log::Warning("Events are not recorded: {}", error.what());
    }
}

// Defined here, where spdlog::logger is a complete type, as the unique_ptr needs to delete it.
EventFile::~EventFile() = default;

void EventFile::Append(std::initializer_list<EventParameter> fields, EventParameters parameters) {
    if (!_lines) {
        return;
    }
    Json line = {{"time", _clock.UtcNow().ToIso()}};
    AddMembers(line, fields);
    if (!parameters.empty()) {
        AddMembers(line["parameters"], parameters);
    }
    // Invalid UTF-8 is replaced, because dump would otherwise throw.
    _lines->log(spdlog::level::info, line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace Orvane
