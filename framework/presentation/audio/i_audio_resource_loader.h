#pragma once

#include <string>

#include "engine/base/task.h"
#include "framework/presentation/audio/audio_config_data.h"

namespace Orvane::inline AudioDomain {

/// Where the audio system gets its configuration.
class IAudioResourceLoader {
public:
    virtual ~IAudioResourceLoader() = default;

    virtual Task<AudioConfigData> LoadResourceAsync(std::string assetName) = 0;
};

} // namespace Orvane::inline AudioDomain
