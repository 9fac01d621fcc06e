/*
 * Plays effects and layered music through the mixer's sources. Construction loads the settings,
 * restores the saved group volumes, creates the sources and registers the frame update. A name is
 * first resolved to a clip and then takes the same path as a clip passed directly, while volume
 * changes go to both the preferences and the mixer.
 */
#include "framework/presentation/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_mixer.h"
#include "engine/base/preferences.h"
#include "engine/scene/engine.h"
#include "framework/presentation/audio/default_resource_loader.h"

namespace Orvane::inline AudioDomain {
namespace {

// The result is taken on the spot rather than awaited, because the const _config has to be filled
// in the constructor's initialiser list.
AudioConfigData LoadConfig(Assets& assets) {
    return DefaultResourceLoader(assets).LoadResourceAsync(std::string(AudioConfigData::RESOURCE_PATH)).Result();
}

} // namespace

AudioSystem::AudioSystem(IAudioEventHandler* audioEventHandler, Engine& engine)
    : _engine(engine), _audioMixer(engine.GetSystem<AudioMixer>()), _config(LoadConfig(engine.Assets())) {
    const Preferences& preferences = engine.Preferences();
    _audioMixer.SetGroupVolume(EAudioGroup::Music, preferences.GetFloat(LOOP_VOLUME_NAME, _config.baseLoopVolume));
    _audioMixer.SetGroupVolume(EAudioGroup::Effects, preferences.GetFloat(SFX_VOLUME_NAME, _config.baseSfxVolume));

    // The music gets its voices first, in case the device runs out of them.
    for (int i = 0; i < LOOP_GROUP_COUNT; ++i) {
        AudioSource& first = _audioMixer.CreateSource(EAudioGroup::Music);
        _loopSource.emplace_back(first, _audioMixer.CreateSource(EAudioGroup::Music));
    }
    // At least one source is made even for a count of 0 or less, since PlayEffect indexes this
    // list and takes a remainder by its size.
    for (int i = 0; i < std::max(_config.sfxSourceCount, 1); ++i) {
        _onShotSource.push_back(&_audioMixer.CreateSource(EAudioGroup::Effects));
    }
    // Without a handler nothing calls AudioUpdate, so the layers get no fade steps.
    if (audioEventHandler) {
        audioEventHandler->RegisterUpdate({this, &AudioSystem::AudioUpdate});
    }
}

void AudioSystem::AddAudioClip(std::span<const AudioClip* const> audioList) {
    for (const AudioClip* clip : audioList) {
        // A clip with a name already added replaces the earlier one.
        _addedClips[clip->Name()] = clip;
    }
}

void AudioSystem::SetSfxVolume(float volume) {
    _engine.Preferences().SetFloat(SFX_VOLUME_NAME, volume);
    _audioMixer.SetGroupVolume(EAudioGroup::Effects, volume);
}

bool AudioSystem::SfxEnableState() const {
    // Compares for exact equality: with a base volume of 1, a group volume of 0.5 counts as not
    // enabled.
    return _audioMixer.GroupVolume(EAudioGroup::Effects) == _config.baseSfxVolume;
}

void AudioSystem::SetSfxEnableState(bool isEnabled) {
    SetSfxVolume(isEnabled ? _config.baseSfxVolume : _config.disableVolume);
}

void AudioSystem::PlayEffect(std::string_view effectName, float volume, float delay) {
    PlayEffect(FindClip(effectName), volume, delay);
}

void AudioSystem::PlayEffect(const AudioClip* audioClip, float volume, float delay) {
    if (!audioClip) {
        return;
    }
    AudioSource& source = *_onShotSource[_onShotCounter];
    // Moves on in a circle without asking whether the source is still busy. With 3 sources the
    // index runs 0, 1, 2, 0, so a fourth effect takes over the first source.
    _onShotCounter = (_onShotCounter + 1) % _onShotSource.size();
    source.SetClip(audioClip);
    source.SetVolume(volume);
    source.Play(std::max(delay, 0.0f));
}

void AudioSystem::SetMusicVolume(float volume) {
    _engine.Preferences().SetFloat(LOOP_VOLUME_NAME, volume);
    _audioMixer.SetGroupVolume(EAudioGroup::Music, volume);
}

bool AudioSystem::MusicEnableState() const {
    return _audioMixer.GroupVolume(EAudioGroup::Music) == _config.baseLoopVolume;
}

void AudioSystem::SetMusicEnableState(bool isEnabled) {
    SetMusicVolume(isEnabled ? _config.baseLoopVolume : _config.disableVolume);
}

void AudioSystem::PlayLoop(std::string_view audioName, float volume, EAudioLoopLayer loopGroup) {
    PlayLoop(FindClip(audioName), volume, loopGroup);
}

void AudioSystem::PlayLoop(const AudioClip* audioLoop, float volume, EAudioLoopLayer loopGroup) {
    // A null clip leaves the layer as it was, rather than stopping it.
    if (audioLoop) {
        Layer(loopGroup).Set(*audioLoop, volume);
    }
}

void AudioSystem::StopGroupLoopSource(EAudioLoopLayer loopGroup) {
    Layer(loopGroup).Stop();
}

void AudioSystem::MuteGroupLoopSource(EAudioLoopLayer loopGroup) {
    Layer(loopGroup).Mute();
}

void AudioSystem::UnmuteGroupLoopSource(EAudioLoopLayer loopGroup) {
    Layer(loopGroup).Unmute();
}

void AudioSystem::ChangeGroupLoopSourceVolume(EAudioLoopLayer loopGroup, float targetVolume) {
    Layer(loopGroup).ChangeVolumeFade(targetVolume);
}

float AudioSystem::GetClipLength(std::string_view name) const {
    const AudioClip* clip = FindClip(name);
    // A negative length marks an unknown clip, which 0 could not do clearly.
    return clip ? clip->Length() : -1.0f;
}

void AudioSystem::AudioUpdate() {
    for (LoopAudioGroup& layer : _loopSource) {
        if (layer.IsUpdate()) {
            // The step follows the frame time: at a fade speed of 0.5, a frame of 0.02 seconds
            // gives 0.01.
            layer.FadeUpdate(_engine.Time().delta * _config.fadeSpeed);
        }
    }
}

const AudioClip* AudioSystem::FindClip(std::string_view name) const {
    const auto added = _addedClips.find(name);
    // Added clips win over the mixer's clips of the same name.
    return added != _addedClips.end() ? added->second : _audioMixer.FindClip(name);
}

LoopAudioGroup& AudioSystem::Layer(EAudioLoopLayer loopGroup) {
    // A value outside the three layers throws std::out_of_range.
    return _loopSource.at(static_cast<std::size_t>(loopGroup));
}

} // namespace Orvane::inline AudioDomain
