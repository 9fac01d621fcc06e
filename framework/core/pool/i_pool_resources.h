#pragma once

#include <string>

#include "engine/base/task.h"
#include "framework/core/pool/pool_manager_config.h"

namespace Orvane::inline PoolDomain {

/// Where the pool system gets its configuration.
class IPoolResources {
public:
    virtual ~IPoolResources() = default;

    virtual Task<PoolManagerConfig> LoadResourceAsync(std::string assetName) = 0;
};

} // namespace Orvane::inline PoolDomain
