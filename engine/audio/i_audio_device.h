#pragma once

#include <filesystem>

namespace Orvane {

/// What a backend must be able to play. Sounds are files, which it loads and keeps as it sees fit.
class IAudioDevice {
public:
    static constexpr int VOICE_COUNT = 64;

    virtual ~IAudioDevice() = default;

    /// Voices are numbered from 0, and each plays one sound at a time. Volumes run from 0 to 1.
    virtual void Play(int voice, const std::filesystem::path& file, bool loop, float volume) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void Stop(int voice) = 0;
};

} // namespace Orvane
