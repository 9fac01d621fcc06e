#include "framework/core/pool/default_resource_loader.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace Orvane::inline PoolDomain {

Task<PoolManagerConfig> DefaultResourceLoader::LoadResourceAsync(std::string assetName) {
    co_await _engine.Delay(0.0f);
    if (!_engine.Assets().Has(assetName)) {
        Log::Warning("There is no {} asset, so nothing is pooled", assetName);
        co_return PoolManagerConfig();
    }
    co_return PoolManagerConfig::Read(_engine.Assets().Document(assetName));
}

} // namespace Orvane::inline PoolDomain
