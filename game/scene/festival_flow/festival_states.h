#pragma once

#include "engine/base/date_time.h"
#include "framework/core/state_machine/i_state.h"
#include "framework/core/task/back_off.h"
#include "game/scene/festival_flow/festival_flow_services.h"
#include "game/services/abstraction/e_resource_fetch_state.h"

namespace Pellory {

struct FestivalSessionData;

/// A state of the festival flow, which does nothing until told otherwise.
class FestivalFlowState : public IState, public Trackable {
public:
    explicit FestivalFlowState(const FestivalFlowServices& services) : _services(services) {}

    void OnEnterState(IState&) override {}
    void OnStateUpdate() override {}
    void OnExitState(IState&) override {}

protected:
    const FestivalFlowServices& _services;
};

/// In the normal restaurant: fetches the festival's definition, and starts and ends it by the server's clock.
class FestivalIdleState final : public FestivalFlowState {
public:
    explicit FestivalIdleState(const FestivalFlowServices& services);

    void OnStateUpdate() override;

private:
    void ReceiveFestivalData(const FestivalSessionData& session, EResourceFetchState state);
    bool CanOverrideRunningFestivalData(const FestivalSessionData& session) const;

    /// A good answer serves until the festival it gave has ended, on the game clock that its dates are compared with.
    DateTime _heldUntil = DateTime::MinValue();
    /// The other waits are on the steady clock, which the player cannot move: after an answer that could not be used,
    /// and after one that brought nothing to hold.
    BackOff _retries;
    double _nextAskAt = 0.0;
    bool _isFetching = false;
};

/// Covers the switch to the festival's restaurant.
class LoadingFestivalState final : public FestivalFlowState {
public:
    using FestivalFlowState::FestivalFlowState;

    void OnEnterState(IState& pastState) override;
};

/// The festival's restaurant runs by itself; only the transitions watch.
class FestivalRunState final : public FestivalFlowState {
public:
    using FestivalFlowState::FestivalFlowState;
};

/// Back from the background: the time away is paid once the game clock has its word on it, which takes at most the
/// time base's bound.
class WaitingOnlineState final : public FestivalFlowState {
public:
    using FestivalFlowState::FestivalFlowState;

    void OnEnterState(IState& pastState) override;
    void OnExitState(IState& newState) override;
};

/// The connection is gone; its screen sends the player home.
class FestivalDisconnectState final : public FestivalFlowState {
public:
    using FestivalFlowState::FestivalFlowState;

    void OnEnterState(IState& pastState) override;
    void OnExitState(IState& newState) override;
};

/// The festival ended while it was being played. Lasts one update.
class EndFestivalState final : public FestivalFlowState {
public:
    using FestivalFlowState::FestivalFlowState;

    void OnEnterState(IState& pastState) override;
    void OnExitState(IState& newState) override;
};

} // namespace Pellory
