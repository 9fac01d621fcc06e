#pragma once

#include "engine/audio/audio_source.h"

namespace Orvane::inline AudioDomain {

enum class EFadeState { None, Default, Mute, Unmute };

/// One layer of music: two looping sources that take turns, so that a new piece can fade in over the old.
class LoopAudioGroup {
public:
    LoopAudioGroup(AudioSource& first, AudioSource& second);

    void Set(const AudioClip& clip, float volume);
    void Stop();
    void Mute() { _fadeState = EFadeState::Mute; }
    void Unmute() { _fadeState = EFadeState::Unmute; }
    void ChangeVolumeFade(float targetVolume);
    bool IsUpdate() const { return _fadeState != EFadeState::None; }
    /// Moves the volumes by at most `step`.
    void FadeUpdate(float step);

private:
    /// True once the current source has reached the target.
    bool FadeCurrent(float step);
    void CrossFade(float step);
    void FadeOut(float step);

    AudioSource* _current;
    AudioSource* _previous;
    float _targetVolume = 1.0f;
    EFadeState _fadeState = EFadeState::None;
};

} // namespace Orvane::inline AudioDomain
