#pragma once

#include <string_view>

namespace Orvane {
class AudioClip;
} // namespace Orvane

namespace Orvane::inline AudioDomain {

enum class EAudioLoopLayer { LoopGroup1, LoopGroup2, LoopGroup3 };

/// Music, on layers that cross-fade. An unknown name or a null clip plays nothing.
class IAudioLoop {
public:
    virtual ~IAudioLoop() = default;

    virtual void SetMusicVolume(float volume) = 0;
    virtual bool MusicEnableState() const = 0;
    virtual void SetMusicEnableState(bool isEnabled) = 0;

    virtual void PlayLoop(std::string_view audioName, float volume, EAudioLoopLayer loopGroup) = 0;
    virtual void PlayLoop(const AudioClip* audioLoop, float volume, EAudioLoopLayer loopGroup) = 0;
    virtual void StopGroupLoopSource(EAudioLoopLayer loopGroup) = 0;
    virtual void MuteGroupLoopSource(EAudioLoopLayer loopGroup) = 0;
    virtual void UnmuteGroupLoopSource(EAudioLoopLayer loopGroup) = 0;
    /// In seconds; -1 for an unknown name.
    virtual float GetClipLength(std::string_view name) const = 0;
};

} // namespace Orvane::inline AudioDomain
