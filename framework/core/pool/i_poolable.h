#pragma once

#include <string_view>

namespace Orvane::inline PoolDomain {

/// A behaviour that wants to know when it leaves and enters its pool. Its object is inactive during both calls.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    virtual std::string_view PoolName() const = 0;
    virtual void OnPopOut() = 0;
    virtual void OnPushBack() = 0;
};

} // namespace Orvane::inline PoolDomain
