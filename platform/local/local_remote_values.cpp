#include "platform/local/local_remote_values.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/file_system.h"
#include "engine/base/json.h"
#include "engine/scene/engine.h"

namespace Orvane {
namespace {

std::string AsText(const Json& value) {
    if (value.is_boolean()) {
        return value.get<bool>() ? "1" : "0";
    }
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace

LocalRemoteValues::LocalRemoteValues(Engine& engine)
    : _engine(engine), _file(engine.DataFolder() / "remote_config.json") {}

Task<> LocalRemoteValues::SetDefaults(Defaults defaults) {
    _defaults = std::move(defaults);
    // A hosted service starts with the values it activated in the last run. The file stands for those too, so that
    // they are in force from the first frame, online or not.
    try {
        co_await Fetch();
        _active = _fetched;
    } catch (const std::exception&) {
        // The game's own fetch comes next, and reports it.
    }
}

Task<> LocalRemoteValues::Fetch() {
    const auto reading = _engine.RunOnWorker([&files = _engine.Files(), file = _file] { return files.Read(file); });
    const std::optional<std::string> text = co_await reading;

    const JsonDocument document = JsonDocument::Parse(text.value_or("{}"), _file.filename().string());
    Values values;
    for (const auto& [key, value] : document.Root().Members()) {
        if (value) {
            values.emplace(key, AsText(value.Raw()));
        }
    }
    _fetched = std::move(values);
}

Task<bool> LocalRemoteValues::Activate() {
    co_await _engine.Delay(0.0f);
    co_return std::exchange(_active, _fetched) != _fetched;
}

RemoteValue LocalRemoteValues::GetValue(std::string_view key) const {
    if (const auto published = _active.find(key); published != _active.end()) {
        return {published->second, ERemoteValueSource::Remote};
    }
    if (const auto packaged = _defaults.find(key); packaged != _defaults.end()) {
        return {fmt::format("{}", packaged->second), ERemoteValueSource::Default};
    }
    return {};
}

} // namespace Orvane
