#pragma once

namespace Orvane::inline TimeDomain {

/// Settings of the time base.
class ITimeSystemConfig {
public:
    virtual ~ITimeSystemConfig() = default;

    /// The device clock is trusted while the remote date minus that clock is more than this many seconds.
    virtual int RemoteAndStaticTimeThreshold() const = 0;
};

} // namespace Orvane::inline TimeDomain
