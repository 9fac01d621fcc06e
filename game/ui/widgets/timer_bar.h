#pragma once

#include "engine/scene/behaviour.h"
#include "game/ui/widgets/i_timer_bar.h"

namespace Orvane {
class Image;
} // namespace Orvane

namespace Pellory {

/// A progress bar in the world, hidden while idle. Its "root" follows the object named by `point`, or else the bar's
/// own.
class TimerBar final : public Behaviour, public ITimerBar {
public:
    void SetValue(float waitTime, Action<> onTimeReached, bool isBoosted) override;
    /// A divisor of zero or one that is not finite ends the wait at once: a wait that never ends stops the restaurant.
    void DivideEndTime(float value) override;

    /// Time passes only here: the owner calls it once a frame.
    void UpdateTask();
    void ActivateBooster() { ShowBooster(true); }
    void DeactivateBooster() { ShowBooster(false); }
    /// Stops without calling back.
    void Disable();

private:
    void Configure(const JsonView& settings) override;
    void Awake() override { SetActive(false); }

    void ShowBooster(bool isShown);
    void FollowPoint();

    Image* _barImage = nullptr;
    SceneObject* _rootTransfom = nullptr;
    SceneObject* _point = nullptr;
    SceneObject* _boosterEffectObj = nullptr;
    Action<> _onTimeReached;
    float _waitTime = 0.0f;
    float _timer = 0.0f;
};

} // namespace Pellory
