#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

namespace Orvane::inline PoolDomain {

/// One pool: what it copies, and how many copies are made in advance.
struct PoolEntry {
    int poolCount = 0;
    std::string name;
};

/// The "PoolConfig" asset.
struct PoolManagerConfig {
    static constexpr std::string_view ASSET_NAME = "PoolConfig";

    static PoolManagerConfig Read(const JsonView& asset);

    std::vector<PoolEntry> objectPool;
    std::vector<PoolEntry> componentPool;
    std::vector<PoolEntry> behaviorPool;
    /// By class name, for whoever sets up a ClassPoolGroup; the pool system leaves these alone.
    std::vector<PoolEntry> classPool;
};

} // namespace Orvane::inline PoolDomain
