#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/json.h"
#include "game/pellory.h"

namespace Pellory {

/// The packaged default of one remote value.
class RemoteConfigItem {
public:
    RemoteConfigItem() = default;
    RemoteConfigItem(std::string key, float value) : _key(std::move(key)), _value(value) {}

    const std::string& Key() const { return _key; }
    float Value() const { return _value; }

    void Fields(Archive& archive) { archive.Required("_key", _key).Required("_value", _value); }

private:
    std::string _key;
    float _value = 0.0f;
};

/// A table of remote defaults. A key may appear only once among all the tables.
class RemoteConfigData {
public:
    RemoteConfigData() = default;
    explicit RemoteConfigData(std::vector<Pellory::RemoteConfigItem> items) : _remoteConfigItem(std::move(items)) {}

    const std::vector<Pellory::RemoteConfigItem>& RemoteConfigItem() const { return _remoteConfigItem; }

    void Fields(Archive& archive) { archive("_remoteConfigItem", _remoteConfigItem); }

private:
    std::vector<Pellory::RemoteConfigItem> _remoteConfigItem;
};

} // namespace Pellory
