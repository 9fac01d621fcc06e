/*
 * Fetches the audio configuration by reading the named asset within a coroutine that awaits
 * nothing itself.
 */
#include "framework/presentation/audio/default_resource_loader.h"

#include "engine/assets/assets.h"

namespace Orvane::inline AudioDomain {

Task<AudioConfigData> DefaultResourceLoader::LoadResourceAsync(std::string assetName) {
    co_return _assets.Read<AudioConfigData>(assetName);
}

} // namespace Orvane::inline AudioDomain
