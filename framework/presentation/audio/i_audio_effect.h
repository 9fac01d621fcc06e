#pragma once

#include <string_view>

namespace Orvane {
class AudioClip;
} // namespace Orvane

namespace Orvane::inline AudioDomain {

/// Short sounds. An unknown name or a null clip plays nothing.
class IAudioEffect {
public:
    virtual ~IAudioEffect() = default;

    virtual void SetSfxVolume(float volume) = 0;
    virtual bool SfxEnableState() const = 0;
    virtual void SetSfxEnableState(bool isEnabled) = 0;

    virtual void PlayEffect(std::string_view effectName, float volume = 1.0f, float delay = 0.0f) = 0;
    virtual void PlayEffect(const AudioClip* audioClip, float volume = 1.0f, float delay = 0.0f) = 0;
};

} // namespace Orvane::inline AudioDomain
