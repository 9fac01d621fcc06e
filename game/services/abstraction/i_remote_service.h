#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/task.h"
#include "game/pellory.h"

namespace Pellory {

class RemoteConfigData;

/// Tuning values by key: the packaged defaults, overridden by what has been published.
class IRemoteService {
public:
    virtual ~IRemoteService() = default;

    /// Ends once the defaults are in force; the first fetch goes on by itself. A key given twice fails the task.
    virtual Task<> SetupRemoteConfig(std::vector<RemoteConfigData> remoteConfigDatas) = 0;
    /// 0 for a value that is missing or is no number. A published value that is no number, or that is out of the range
    /// declared beside its default, gives way to the packaged value with one warning.
    virtual float GetFloatValue(std::string_view key) = 0;
    /// Only for a key declared whole, or for one that declares no range.
    virtual int GetIntValue(std::string_view key) = 0;
    virtual bool GetBoolValue(std::string_view key) = 0;
    /// The most that the key can be published as: the top of the range declared beside its default, or the value in
    /// force for a key that declares none.
    virtual float GetHighestValue(std::string_view key) = 0;
    /// Empty unless the value was published: a default does not count.
    virtual std::string GetStringRemoteValue(std::string_view key) = 0;
    /// A text that is not empty stays the same for the rest of the run.
    virtual std::string GetJsonValue(std::string_view key) = 0;
};

} // namespace Pellory
