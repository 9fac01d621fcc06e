#pragma once

#include <optional>

#include "engine/base/enum.h"

namespace Orvane {

class AudioClip;
class IAudioDevice;

ORVANE_ENUM(EAudioGroup, Effects = 0, Music);

/// Plays one clip at a time. Get one from `AudioMixer::CreateSource`. It keeps its own time, so it answers the same
/// with and without a sound card.
class AudioSource {
public:
    AudioSource(IAudioDevice* device, int voice, EAudioGroup group) : _device(device), _voice(voice), _group(group) {}

    EAudioGroup Group() const { return _group; }
    const AudioClip* Clip() const { return _clip; }
    /// Stops what is playing.
    void SetClip(const AudioClip* clip);
    bool IsLooping() const { return _isLooping; }
    /// Takes effect at the next `Play`.
    void SetLooping(bool looping) { _isLooping = looping; }
    /// From 0 to 1; starts at 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// Starts the clip from its beginning, `delay` seconds from now.
    void Play(float delay = 0);
    void Stop();
    /// Also while it waits out its delay.
    bool IsPlaying() const { return _position.has_value(); }

private:
    friend class AudioMixer;

    void SetGroupVolume(float volume);
    void Advance(float seconds);
    void Start();

    IAudioDevice* _device;
    int _voice;
    EAudioGroup _group;
    const AudioClip* _clip = nullptr;
    bool _isLooping = false;
    float _volume = 1;
    float _groupVolume = 1;
    /// In seconds; negative during the delay.
    std::optional<float> _position;
};

} // namespace Orvane
