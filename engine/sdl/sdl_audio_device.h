#pragma once

#include <map>
#include <optional>

#include <SDL_mixer.h>

#include "engine/audio/i_audio_device.h"
#include "engine/sdl/sdl_support.h"

namespace Orvane {

/// Plays through the sound card, which it opens for the first sound. Without one it stays silent.
class SdlAudioDevice final : public IAudioDevice {
public:
    ~SdlAudioDevice() override;

    void SetPaused(bool paused);

    void Play(int voice, const std::filesystem::path& file, bool loop, float volume) override;
    void SetVolume(int voice, float volume) override;
    void Stop(int voice) override;

private:
    enum class EState { Unopened, Open, Unavailable };

    bool Open();
    void Stream(int voice, const std::filesystem::path& file, float volume);
    Mix_Chunk* Decoded(const std::filesystem::path& file);

    EState _state = EState::Unopened;
    std::map<std::filesystem::path, SdlPointer<Mix_Chunk, Mix_FreeChunk>> _chunks;
    /// The mixer can stream one file. A loop takes that stream when it is free, so music is seldom decoded whole.
    SdlPointer<Mix_Music, Mix_FreeMusic> _stream;
    std::optional<int> _streamVoice;
};

} // namespace Orvane
