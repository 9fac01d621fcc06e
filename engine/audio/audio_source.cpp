/*
 * Plays one clip on one device voice and keeps its own clock, so that timing works without a
 * device too. The state is all in _position: empty is stopped, negative is waiting for a delay,
 * and 0 or more is playing.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/i_audio_device.h"
#include "engine/base/geometry.h"

namespace Orvane {

void AudioSource::SetClip(const AudioClip* clip) {
    // Stopping first keeps the clock from running on against another clip's length, or against
    // none.
    Stop();
    _clip = clip;
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    if (_device) {
        _device->SetVolume(_voice, _volume * _groupVolume);
    }
}

void AudioSource::Play(float delay) {
    Stop();
    if (_clip && delay > 0) {
        _position = -delay;
    } else if (_clip) {
        Start();
    }
}

void AudioSource::Stop() {
    if (_device && _position) {
        _device->Stop(_voice);
    }
    _position.reset();
}

void AudioSource::SetGroupVolume(float volume) {
    _groupVolume = volume;
    // Sends the product of both volumes to the device again.
    SetVolume(_volume);
}

void AudioSource::Advance(float seconds) {
    if (!_position) {
        return;
    }
    const bool wasWaiting = *_position < 0;
    *_position += seconds;
    // The wait ends here, and Start sets the clock to 0, dropping any excess: -0.01 plus 0.03
    // starts at 0, not 0.02.
    if (wasWaiting && *_position >= 0) {
        Start();
    } else if (!_isLooping && *_position >= _clip->Length()) {
        _position.reset();
    }
}

void AudioSource::Start() {
    _position = 0.0f;
    if (_device) {
        _device->Play(_voice, _clip->File(), _isLooping, _volume * _groupVolume);
    }
}

} // namespace Orvane
