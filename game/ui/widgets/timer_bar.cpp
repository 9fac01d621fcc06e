/*
 * Runs one wait at a time: SetValue starts it, UpdateTask advances it and calls back at its end,
 * and Disable drops it. A non-empty _onTimeReached is what marks a wait as running.
 */
#include "game/ui/widgets/timer_bar.h"

#include <cmath>

#include "engine/ui/image.h"
#include "game/ui/widgets/nearby_part.h"

namespace Pellory {

void TimerBar::Configure(const JsonView& settings) {
    _barImage = Part<Image>("fill");
    _rootTransfom = Part("root");
    _boosterEffectObj = OptionalPart("booster");
    _point = settings["point"] ? &FindNearbyPart(Object(), settings["point"]) : &Object();
}

void TimerBar::SetValue(float waitTime, Action<> onTimeReached, bool isBoosted) {
    ShowBooster(isBoosted);
    SetActive(true);
    _onTimeReached = std::move(onTimeReached);
    _waitTime = waitTime;
    _timer = 0.0f;
    _barImage->SetFillAmount(0.0f);
    // Placed at once, so the bar does not appear at its old position until the next UpdateTask.
    FollowPoint();
}

void TimerBar::DivideEndTime(float value) {
    // The timer is left alone: 4 seconds into a wait of 10, a value of 2 moves the end to 5, so 1
    // second remains. An end of zero is reached at the next UpdateTask.
    _waitTime = value != 0.0f && std::isfinite(value) ? _waitTime / value : 0.0f;
}

void TimerBar::UpdateTask() {
    if (!_onTimeReached) {
        return;
    }
    FollowPoint();
    _timer += DeltaTime();
    _barImage->SetFillAmount(_timer / _waitTime);
    if (_timer >= _waitTime) {
        // Idle first, so that the callback may start the next wait.
        const Action<> onTimeReached = _onTimeReached;
        Disable();
        onTimeReached();
    }
}

void TimerBar::Disable() {
    _onTimeReached = nullptr;
    SetActive(false);
}

void TimerBar::ShowBooster(bool isShown) {
    if (_boosterEffectObj) {
        _boosterEffectObj->SetActive(isShown);
    }
}

// The scale loses its old sign and gets a new one on each call, so repeated calls do not flip the
// bar back and forth.
void TimerBar::FollowPoint() {
    _rootTransfom->SetPosition(_point->Position());
    // An owner that faces left is mirrored; its bar still fills from left to right.
    _rootTransfom->SetLocalScale(glm::abs(_rootTransfom->LocalScale()) *
                                 Vector2(Object().World().scale.x < 0.0f ? -1.0f : 1.0f, 1.0f));
}

} // namespace Pellory
