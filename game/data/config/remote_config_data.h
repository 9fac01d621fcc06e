#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/json.h"
#include "game/pellory.h"

namespace Pellory {

/// The values that a remote number may take: from `min` to `max`, and only whole numbers if `isWhole`.
struct RemoteRange {
    float min = 0.0f;
    float max = 0.0f;
    bool isWhole = false;

    bool Holds(double value) const { return value >= min && value <= max && (!isWhole || std::trunc(value) == value); }
};

/// The packaged default of one remote value, and the range that a published value must keep to.
class RemoteConfigItem {
public:
    RemoteConfigItem() = default;
    RemoteConfigItem(std::string key, float value, std::optional<RemoteRange> range = {})
        : _key(std::move(key)), _value(value) {
        if (range) {
            _min = range->min;
            _max = range->max;
            _whole = range->isWhole;
        }
    }

    const std::string& Key() const { return _key; }
    float Value() const { return _value; }
    /// None for a value that is not declared a number, such as a text or a piece of JSON.
    std::optional<RemoteRange> Range() const {
        if (!_min || !_max) {
            return std::nullopt;
        }
        return RemoteRange{*_min, *_max, _whole};
    }

    void Fields(Archive& archive) {
        archive.Required("_key", _key).Required("_value", _value)("_min", _min)("_max", _max)("_whole", _whole);
    }

private:
    std::string _key;
    float _value = 0.0f;
    std::optional<float> _min;
    std::optional<float> _max;
    bool _whole = false;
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
