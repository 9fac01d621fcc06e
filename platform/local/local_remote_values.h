#pragma once

#include <filesystem>

#include "platform/ports/i_remote_values.h"

namespace Orvane {

class Engine;

/// "Publishing" is writing a JSON object to `remote_config.json` in the data folder. Its values are numbers, flags,
/// texts, or objects that are read as JSON text.
class LocalRemoteValues final : public IRemoteValues, public Trackable {
public:
    explicit LocalRemoteValues(Engine& engine);

    Task<> SetDefaults(Defaults defaults) override;
    Task<> Fetch() override;
    Task<bool> Activate() override;
    RemoteValue GetValue(std::string_view key) const override;

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    Engine& _engine;
    std::filesystem::path _file;
    Defaults _defaults;
    Values _fetched;
    Values _active;
};

} // namespace Orvane
