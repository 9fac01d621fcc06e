/*
 * Declares the one object behind both the effect and the loop interface. Effects share a pool of
 * sources and a rotating index, while each music layer has its own LoopAudioGroup. Group volumes
 * scale all effects or all music and are saved, whereas the volume passed to a play call is not.
 */
#pragma once

#include <span>
#include <vector>

#include "engine/base/task.h"
#include "engine/base/text.h"
#include "framework/core/injection/needs.h"
#include "framework/presentation/audio/audio_config_data.h"
#include "framework/presentation/audio/i_audio_effect.h"
#include "framework/presentation/audio/i_audio_event_handler.h"
#include "framework/presentation/audio/i_audio_loop.h"
#include "framework/presentation/audio/loop_audio_group.h"

namespace Orvane {
class AudioMixer;
class Engine;
} // namespace Orvane

namespace Orvane::inline AudioDomain {

/// Effects on a few sources used in rotation, music on three layers, and two volumes that are kept between runs.
class AudioSystem final : public IAudioEffect, public IAudioLoop, public Trackable {
public:
    // Both names are keys in the preferences; changing one makes volumes saved under the old name
    // unreachable.
    static constexpr std::string_view SFX_VOLUME_NAME = "SFXVolume";
    static constexpr std::string_view LOOP_VOLUME_NAME = "LoopVolume";
    // Layer uses the EAudioLoopLayer value as an index, so this must exceed the highest layer
    // value in use.
    static constexpr int LOOP_GROUP_COUNT = 3;

    using Dependencies = Needs<IAudioEventHandler*, Engine&>;
    AudioSystem(IAudioEventHandler* audioEventHandler, Engine& engine);

    /// Nothing is left to wait for: the settings are read at construction, and the device loads a clip when it plays.
    Task<> WaitForLoading() { return CompletedTask(); }
    // Keeps only the pointers, so the clips must outlive their use here.
    void AddAudioClip(std::span<const AudioClip* const> audioList);

    void SetSfxVolume(float volume) override;
    bool SfxEnableState() const override;
    // Goes through SetSfxVolume, so the choice is saved and replaces a volume set earlier.
    void SetSfxEnableState(bool isEnabled) override;
    void PlayEffect(std::string_view effectName, float volume = 1.0f, float delay = 0.0f) override;
    void PlayEffect(const AudioClip* audioClip, float volume = 1.0f, float delay = 0.0f) override;

    void SetMusicVolume(float volume) override;
    bool MusicEnableState() const override;
    void SetMusicEnableState(bool isEnabled) override;
    void PlayLoop(std::string_view audioName, float volume, EAudioLoopLayer loopGroup) override;
    void PlayLoop(const AudioClip* audioLoop, float volume, EAudioLoopLayer loopGroup) override;
    void StopGroupLoopSource(EAudioLoopLayer loopGroup) override;
    void MuteGroupLoopSource(EAudioLoopLayer loopGroup) override;
    void UnmuteGroupLoopSource(EAudioLoopLayer loopGroup) override;
    void ChangeGroupLoopSourceVolume(EAudioLoopLayer loopGroup, float targetVolume);
    float GetClipLength(std::string_view name) const override;

private:
    // Runs through the handler given at construction, which holds a pointer to this object.
    void AudioUpdate();
    const AudioClip* FindClip(std::string_view name) const;
    LoopAudioGroup& Layer(EAudioLoopLayer loopGroup);

    Engine& _engine;
    AudioMixer& _audioMixer;
    const AudioConfigData _config;
    TextMap<const AudioClip*> _addedClips;
    std::vector<AudioSource*> _onShotSource;
    // Index of the source that the next effect takes, kept below the size of _onShotSource.
    std::size_t _onShotCounter = 0;
    std::vector<LoopAudioGroup> _loopSource;
};

} // namespace Orvane::inline AudioDomain
