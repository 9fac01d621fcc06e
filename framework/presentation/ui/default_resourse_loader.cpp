/*
 * Reads the named configuration into a shared, read-only object after awaiting a zero delay.
 */
#include "framework/presentation/ui/default_resourse_loader.h"

#include "engine/assets/assets.h"
#include "engine/scene/engine.h"

namespace Orvane::inline UIDomain {

// The name comes by value, so it outlives the wait.
Task<std::shared_ptr<const UIMainConfig>> DefaultResourseLoader::LoadResourceAsync(std::string assetName) {
    co_await _engine.Delay(0.0f);
    co_return std::make_shared<const UIMainConfig>(_engine.Assets().Read<UIMainConfig>(assetName));
}

} // namespace Orvane::inline UIDomain
