#pragma once

#include "framework/core/state_machine/i_transition.h"
#include "game/scene/festival_flow/festival_flow_services.h"

namespace Pellory {

/// A transition of the festival flow, with its fixed target.
class FestivalTransition : public ITransition {
public:
    FestivalTransition(const FestivalFlowServices& services, IState& target) : _services(services), _target(target) {}

    IState* TargetState() const final { return &_target; }
    void ActiveTransition() override {}

protected:
    const FestivalFlowServices& _services;

private:
    IState& _target;
};

/// A level has finished loading since the source state was entered.
class ReadyFestivalTransition final : public FestivalTransition, public Trackable {
public:
    ReadyFestivalTransition(const FestivalFlowServices& services, IState& target);

    void ActiveTransition() override { _isFestivalReady = false; }
    bool TransitionUpdate() override { return _isFestivalReady; }

private:
    bool _isFestivalReady = false;
};

/// The player has joined the festival.
class LoadingFestivalTransition final : public FestivalTransition {
public:
    using FestivalTransition::FestivalTransition;

    bool TransitionUpdate() override;
};

/// There is time away to pay, once the game clock has its word on it.
class TimeLostTransition final : public FestivalTransition {
public:
    using FestivalTransition::FestivalTransition;

    bool TransitionUpdate() override;
};

/// The internet cannot be reached.
class NetworkLostTransition final : public FestivalTransition {
public:
    using FestivalTransition::FestivalTransition;

    bool TransitionUpdate() override;
};

/// The server's clock has passed the end. The device's own clock never ends a festival.
class EndFestivalTransition final : public FestivalTransition {
public:
    using FestivalTransition::FestivalTransition;

    bool TransitionUpdate() override;
};

/// The player is back in the normal restaurant.
class QuitFestivalTransition final : public FestivalTransition {
public:
    using FestivalTransition::FestivalTransition;

    bool TransitionUpdate() override;
};

/// The internet is there, and the game clock has its word: a source's answer, or the end of the wait for one.
class BackOnlineTransition final : public FestivalTransition {
public:
    using FestivalTransition::FestivalTransition;

    bool TransitionUpdate() override;
};

/// Gives up after a few seconds in the source state. No state uses it: the wait for the game clock's word has its own
/// bound.
class OfflineTimeoutTransition final : public FestivalTransition {
public:
    using FestivalTransition::FestivalTransition;

    void ActiveTransition() override { _timer = 0; }
    bool TransitionUpdate() override;

private:
    static constexpr float TIME_LIMIT = 7.0f;

    float _timer = 0;
};

} // namespace Pellory
