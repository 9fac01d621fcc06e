/*
 * Plays a voice either on the mixer channel of the same number, from a decoded file, or through
 * the one music stream, whose holder is in _streamVoice. Play opens the device on first use; until
 * then, or if that fails, the other calls have no effect. Decoded sounds stay cached until the
 * device is destroyed.
 */
#include "engine/sdl/sdl_audio_device.h"

#include <cmath>

#include "engine/base/log.h"

namespace Orvane {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int ALL_CHANNELS = -1;
constexpr int FOREVER = -1;

int MixerVolume(float volume) {
    // 0.5 gives 64 and 1 gives 128, the mixer's full volume.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card, ALSA prints a dozen lines on stderr while SDL tries its devices. One line in the log says it
/// all.
void QuietenAlsa() {
    // Never unloaded, or the handler would be forgotten.
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    // Looked up at run time, so a system without ALSA just skips this.
    if (void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr) {
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
    }
}

} // namespace

SdlAudioDevice::~SdlAudioDevice() {
    if (_state == EState::Open) {
        // Left to themselves, the members would be freed after this body, when the mixer is
        // already closed.
        _stream.reset();
        _chunks.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }
}

void SdlAudioDevice::SetPaused(bool paused) {
    if (_state != EState::Open) {
        return;
    }
    if (paused) {
        Mix_Pause(ALL_CHANNELS);
        // Music is not a channel, so it has to be paused separately.
        Mix_PauseMusic();
    } else {
        Mix_Resume(ALL_CHANNELS);
        Mix_ResumeMusic();
    }
}

void SdlAudioDevice::Play(int voice, const std::filesystem::path& file, bool loop, float volume) {
    if (!Open()) {
        return;
    }
    // Frees the stream if this voice held it, so that a loop can take it again below.
    Stop(voice);
    if (loop && !_streamVoice) {
        Stream(voice, file, volume);
    } else if (Mix_Chunk* chunk = Decoded(file)) {
        Mix_Volume(voice, MixerVolume(volume));
        Mix_PlayChannel(voice, chunk, loop ? FOREVER : 0);
    }
}

void SdlAudioDevice::SetVolume(int voice, float volume) {
    // An empty _streamVoice equals no voice, so without a stream this goes on to the channels.
    if (voice == _streamVoice) {
        Mix_VolumeMusic(MixerVolume(volume));
    } else if (_state == EState::Open) {
        Mix_Volume(voice, MixerVolume(volume));
    }
}

void SdlAudioDevice::Stop(int voice) {
    if (voice == _streamVoice) {
        _stream.reset();
        _streamVoice.reset();
    } else if (_state == EState::Open) {
        Mix_HaltChannel(voice);
    }
}

bool SdlAudioDevice::Open() {
    if (_state == EState::Unopened) {
        QuietenAlsa();
        // Tried only once: after a failure the state stays Unavailable.
        if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) == 0) {
            Mix_AllocateChannels(VOICE_COUNT);
            _state = EState::Open;
        } else {
            Log::Info("Playing without sound: {}", SDL_GetError());
            _state = EState::Unavailable;
        }
    }
    return _state == EState::Open;
}

void SdlAudioDevice::Stream(int voice, const std::filesystem::path& file, float volume) {
    _stream.reset(Mix_LoadMUS(file.c_str()));
    if (!_stream) {
        Log::Error("Cannot play {}: {}", file.string(), SDL_GetError());
        return;
    }
    // Set only once the file has loaded; after a failure the stream stays free for the next loop.
    _streamVoice = voice;
    Mix_VolumeMusic(MixerVolume(volume));
    Mix_PlayMusic(_stream.get(), FOREVER);
}

Mix_Chunk* SdlAudioDevice::Decoded(const std::filesystem::path& file) {
    // The entry is made before loading, so a file that fails leaves a null behind and is neither
    // tried nor logged again.
    const auto [entry, isNew] = _chunks.try_emplace(file);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(file.c_str()));
        if (!entry->second) {
            Log::Error("Cannot play {}: {}", file.string(), SDL_GetError());
        }
    }
    return entry->second.get();
}

} // namespace Orvane
