/*
 * Runs one music layer by stepping the volumes of two sources. Set swaps their roles and starts
 * the new clip, while Mute, Unmute and ChangeVolumeFade only pick a fade state or target. Repeated
 * FadeUpdate calls then move the volumes until the state returns to None.
 */
#include "framework/presentation/audio/loop_audio_group.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Orvane::inline AudioDomain {
namespace {

/// A fade this near its end jumps there.
constexpr float SNAP_DISTANCE = 0.05f;

// Clamping the target to one step around the present volume prevents overshoot: from 0.5 towards
// 1.0 with step 0.1 gives 0.6. The step must not be negative, or the clamp bounds would cross.
void MoveVolume(AudioSource& source, float target, float step) {
    source.SetVolume(std::clamp(target, source.Volume() - step, source.Volume() + step));
}

} // namespace

LoopAudioGroup::LoopAudioGroup(AudioSource& first, AudioSource& second) : _current(&first), _previous(&second) {
    first.SetLooping(true);
    second.SetLooping(true);
}

void LoopAudioGroup::Set(const AudioClip& clip, float volume) {
    std::swap(_current, _previous);
    // After the swap _previous is the source that was playing, so an old piece at 0.7 starts the
    // new one at 0.3.
    _current->SetVolume(1.0f - _previous->Volume());
    _current->SetClip(&clip);
    _current->Play();
    _targetVolume = std::clamp(volume, 0.0f, 1.0f);
    _fadeState = EFadeState::Default;
}

void LoopAudioGroup::Stop() {
    _current->Stop();
    _previous->Stop();
}

void LoopAudioGroup::ChangeVolumeFade(float targetVolume) {
    _targetVolume = std::clamp(targetVolume, 0.0f, 1.0f);
    Unmute();
}

void LoopAudioGroup::FadeUpdate(float step) {
    switch (_fadeState) {
        case EFadeState::None:
            break;
        case EFadeState::Default:
            CrossFade(step);
            break;
        case EFadeState::Mute:
            FadeOut(step);
            break;
        case EFadeState::Unmute:
            if (FadeCurrent(step)) {
                _fadeState = EFadeState::None;
            }
            break;
    }
}

bool LoopAudioGroup::FadeCurrent(float step) {
    if (std::abs(_current->Volume() - _targetVolume) > SNAP_DISTANCE) {
        MoveVolume(*_current, _targetVolume, step);
    } else {
        // Setting the target itself lets the exact comparison below succeed.
        _current->SetVolume(_targetVolume);
    }
    return _current->Volume() == _targetVolume;
}

void LoopAudioGroup::CrossFade(float step) {
    const bool hasArrived = FadeCurrent(step);
    if (_previous->Volume() > SNAP_DISTANCE) {
        MoveVolume(*_previous, 0.0f, step);
    } else {
        _previous->SetVolume(0.0f);
    }
    // Both sources must have arrived first, so the old piece is stopped only when silent.
    if (hasArrived && _previous->Volume() == 0.0f) {
        _previous->Stop();
        _fadeState = EFadeState::None;
    }
}

// Neither source is stopped and _targetVolume is kept, so Unmute can bring the current source back
// to its level.
void LoopAudioGroup::FadeOut(float step) {
    MoveVolume(*_current, 0.0f, step);
    MoveVolume(*_previous, 0.0f, step);
    if (_current->Volume() < SNAP_DISTANCE) {
        _current->SetVolume(0.0f);
        _previous->SetVolume(0.0f);
        _fadeState = EFadeState::None;
    }
}

} // namespace Orvane::inline AudioDomain
