#pragma once

#include "framework/presentation/audio/i_audio_resource_loader.h"

namespace Orvane {
class Assets;
} // namespace Orvane

namespace Orvane::inline AudioDomain {

/// Reads the configuration from the built-in assets. It is a few numbers, so the task is complete at once.
class DefaultResourceLoader final : public IAudioResourceLoader {
public:
    explicit DefaultResourceLoader(Assets& assets) : _assets(assets) {}

    Task<AudioConfigData> LoadResourceAsync(std::string assetName) override;

private:
    Assets& _assets;
};

} // namespace Orvane::inline AudioDomain
