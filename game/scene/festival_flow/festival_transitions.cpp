/*
 * Holds the conditions that move the festival flow between states. Most simply poll a service,
 * whereas the ready and timeout conditions keep state of their own that ActiveTransition resets
 * when their source state is entered.
 */
#include "game/scene/festival_flow/festival_transitions.h"

#include "engine/scene/engine.h"
#include "game/data/common/event_extension.h"
#include "game/services/abstraction/i_app_service.h"
#include "game/services/abstraction/i_festival_service.h"
#include "game/services/abstraction/i_gameplay_service.h"
#include "game/services/abstraction/i_idle_income_service.h"
#include "game/services/abstraction/i_time_service.h"

namespace Pellory {

ReadyFestivalTransition::ReadyFestivalTransition(const FestivalFlowServices& services, IState& target)
    : FestivalTransition(services, target) {
    // The event may come between two updates, so it is latched in a flag for TransitionUpdate to
    // read.
    ListenToEvent<EEventType::OnLoadLevelDone>(*services.event, {this, [this] { _isFestivalReady = true; }});
}

bool LoadingFestivalTransition::TransitionUpdate() {
    return _services.gameplay->CurrentGameplayType() == EGamplayType::Festival;
}

bool TimeLostTransition::TransitionUpdate() {
    return _services.idleIncome->HasFocusIdleCoin();
}

bool NetworkLostTransition::TransitionUpdate() {
    return !_services.app->IsInternetAvailable();
}

bool EndFestivalTransition::TransitionUpdate() {
    const std::optional<DateTime> now = _services.time->RemoteDateTime();
    // Without a remote time the festival goes on, and so it does at the exact end moment, as the
    // comparison is strict.
    return now && _services.festival->EndDate() < *now;
}

bool QuitFestivalTransition::TransitionUpdate() {
    const EGamplayType mode = _services.gameplay->CurrentGameplayType();
    // None is not taken as having left, so the flow stays put while no mode is set.
    return mode != EGamplayType::Festival && mode != EGamplayType::None;
}

bool BackOnlineTransition::TransitionUpdate() {
    return _services.app->IsInternetAvailable() && _services.gameClock->IsSettled();
}

bool OfflineTimeoutTransition::TransitionUpdate() {
    _timer += _services.engine->Time().delta;
    // With frames of 0.5 seconds, the 14th reaches exactly 7 and stays; the 15th leaves.
    return _timer > TIME_LIMIT;
}

} // namespace Pellory
