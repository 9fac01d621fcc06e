#pragma once

#include "framework/core/pool/i_pool_resources.h"

namespace Orvane {
class Engine;
} // namespace Orvane

namespace Orvane::inline PoolDomain {

/// Reads the pool configuration from the built-in assets, a frame later. Without the asset there are no pools.
class DefaultResourceLoader final : public IPoolResources, public Trackable {
public:
    explicit DefaultResourceLoader(Engine& engine) : _engine(engine) {}

    Task<PoolManagerConfig> LoadResourceAsync(std::string assetName) override;

private:
    Engine& _engine;
};

} // namespace Orvane::inline PoolDomain
