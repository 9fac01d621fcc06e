#pragma once

namespace Orvane::inline ResourceDomain {

/// Settings of the resource databases.
class IResourceConfig {
public:
    virtual ~IResourceConfig() = default;

    /// Integer variables are held shifted by this many bits, so that a memory search does not find them.
    virtual int ShiftCount() const = 0;
    virtual bool IsPreloadBundles() const = 0;
};

} // namespace Orvane::inline ResourceDomain
