#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/task.h"

namespace Orvane {

enum class ERemoteValueSource { Static, Default, Remote };

/// A value as text; `Static` with no text stands for a key that nobody has set.
struct RemoteValue {
    std::string text;
    ERemoteValueSource source = ERemoteValueSource::Static;
};

/// Tuning values that can be published without a new build. A step that fails ends its task with an error.
class IRemoteValues {
public:
    using Defaults = std::map<std::string, float, std::less<>>;

    virtual ~IRemoteValues() = default;

    virtual Task<> SetDefaults(Defaults defaults) = 0;
    /// Brings the published values to the device; they are not read until they are activated.
    virtual Task<> Fetch() = 0;
    /// Yields whether any value changed.
    virtual Task<bool> Activate() = 0;
    virtual RemoteValue GetValue(std::string_view key) const = 0;
};

} // namespace Orvane
