/*
 * Finds clips by name, hands out sources and passes group volumes and frame time on to them.
 */
#include "engine/audio/audio_mixer.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/audio/i_audio_device.h"
#include "engine/scene/engine.h"

namespace Orvane {

const AudioClip* AudioMixer::FindClip(std::string_view name) {
    if (const auto known = _clips.find(name); known != _clips.end()) {
        return &known->second;
    }
    // An .ogg file is preferred to a .wav of the same name. Misses are not remembered, so an
    // unknown name is looked up each time.
    for (const std::string_view extension : {"ogg", "wav"}) {
        if (const auto* file = _engine.Assets().FindFile(fmt::format("sound/{}.{}", name, extension))) {
            return &_clips.try_emplace(std::string(name), std::string(name), *file).first->second;
        }
    }
    return nullptr;
}

AudioSource& AudioMixer::CreateSource(EAudioGroup group) {
    const int voice = static_cast<int>(_sources.size());
    // The source's index is its voice number. Past the device's last voice it gets no device but
    // still keeps time.
    AudioSource& source = _sources.emplace_back(voice < IAudioDevice::VOICE_COUNT ? _device : nullptr, voice, group);
    source.SetGroupVolume(GroupVolume(group));
    return source;
}

void AudioMixer::SetGroupVolume(EAudioGroup group, float volume) {
    _groupVolumes[static_cast<std::size_t>(group)] = Clamp01(volume);
    for (AudioSource& source : _sources) {
        source.SetGroupVolume(GroupVolume(source.Group()));
    }
}

void AudioMixer::Update() {
    for (AudioSource& source : _sources) {
        // Unscaled time, so sounds advance independently of the game's time scale.
        source.Advance(_engine.Time().unscaledDelta);
    }
}

} // namespace Orvane
