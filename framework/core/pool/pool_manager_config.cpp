#include "framework/core/pool/pool_manager_config.h"

namespace Orvane::inline PoolDomain {
namespace {

std::vector<PoolEntry> ReadEntries(const JsonView& list, std::string_view nameKey) {
    std::vector<PoolEntry> entries;
    for (const JsonView& entry : list.Items()) {
        entries.push_back({entry.Get("_poolCount", 0), entry.Get<std::string>(nameKey)});
    }
    return entries;
}

} // namespace

PoolManagerConfig PoolManagerConfig::Read(const JsonView& asset) {
    return {ReadEntries(asset["_objectPoolData"], "_prefab"), ReadEntries(asset["_componentPoolData"], "_component"),
            ReadEntries(asset["_behaviorPoolData"], "_behavior"), ReadEntries(asset["_classPoolData"], "_classType")};
}

} // namespace Orvane::inline PoolDomain
