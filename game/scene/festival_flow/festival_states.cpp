#include "game/scene/festival_flow/festival_states.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/common/event_extension.h"
#include "game/data/festival/festival_session_data.h"
#include "game/data/keys/analytic_keys.h"
#include "game/data/keys/localize_key.h"
#include "game/data/keys/sprite_collection_key.h"
#include "game/services/abstraction/i_app_service.h"
#include "game/services/abstraction/i_authentication_service.h"
#include "game/services/abstraction/i_festival_service.h"
#include "game/services/abstraction/i_idle_income_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_loading_screen.h"
#include "game/services/abstraction/i_resource_service.h"
#include "game/services/abstraction/i_time_service.h"
#include "game/ui/festival/connection_screens.h"
#include "game/ui/festival/festival_result_screen.h"

namespace Pellory {
namespace {

constexpr double FETCH_FESTIVAL_INTERVAL_SECONDS = 300.0;
/// An answer that could not be used is likely to be the same again: each one in a row doubles the pause, up to this.
constexpr double LONGEST_RETRY_PAUSE_SECONDS = 3600.0;

} // namespace

FestivalIdleState::FestivalIdleState(const FestivalFlowServices& services)
    : FestivalFlowState(services), _retries(FETCH_FESTIVAL_INTERVAL_SECONDS, LONGEST_RETRY_PAUSE_SECONDS) {}

void FestivalIdleState::OnStateUpdate() {
    if (!_services.authentication->IsAuthenticate() || !_services.gameClock->HasRemoteTime()) {
        return;
    }
    IFestivalService& festival = *_services.festival;
    if (festival.HasFestival()) {
        if (festival.CanStartFestival()) {
            festival.ActiveFestival();
        } else if (festival.CanEndFestival()) {
            festival.CloseFestival();
            festival.ClearFestivalLevelData();
        }
    }
    // Offline the answer is known; the first frame back online asks, if it is due. Coming back to the game asks nothing
    // sooner: what the backend said a minute ago it says again.
    const double steadyNow = _services.engine->SteadyNow().TotalSeconds();
    if (!_isFetching && _heldUntil < _services.gameClock->UtcNow() && steadyNow >= _nextAskAt &&
        _retries.IsDue(steadyNow) && _services.app->IsInternetAvailable()) {
        _isFetching = true;
        _services.resources->FetchFestivalData({this, &FestivalIdleState::ReceiveFestivalData});
    }
}

void FestivalIdleState::ReceiveFestivalData(const FestivalSessionData& session, EResourceFetchState state) {
    _isFetching = false;
    const DateTime now = _services.gameClock->UtcNow();
    if (state == EResourceFetchState::NoInternet) {
        return;
    }
    if (state != EResourceFetchState::Success || !_services.gameClock->IsTimeValid()) {
        _retries.Failed(_services.engine->SteadyNow().TotalSeconds());
        return;
    }
    _retries.Succeeded();
    IFestivalService& festival = *_services.festival;
    if (session.id != festival.EndFestivalId() && session.endDate > now && CanOverrideRunningFestivalData(session)) {
        Log::Info("set festival data");
        BroadcastEvent<EEventType::OnReceiveFestivalData>(*_services.event, session);
        if (festival.HasFestival()) {
            festival.CheckPendingContent();
        }
    }
    // The held festival is not fetched again; once it has ended the backend announces the next. A backend that still
    // serves an ended one, or none, is asked again later.
    if (festival.HasFestival() && festival.EndDate() > now) {
        _heldUntil = festival.EndDate();
    } else {
        _nextAskAt = _services.engine->SteadyNow().TotalSeconds() + FETCH_FESTIVAL_INTERVAL_SECONDS;
    }
}

bool FestivalIdleState::CanOverrideRunningFestivalData(const FestivalSessionData& session) const {
    return session.id != _services.festival->CurrentFestivalId() ||
           _services.festival->LastDataVersion() < session.dataVersion;
}

void LoadingFestivalState::OnEnterState(IState&) {
    if (auto* screen = _services.screens->ShowScreen<ILoadingScreen>(
            ILoadingScreen::SCREEN_NAME, ECanvasType::ScreenCanvas, EPreviousScreenAct::None,
            {_services.level, &ILevelService::PlayLevelMusic})) {
        screen->SetData(_services.sprites->GetPersistSprite(SpriteCollectionKey::FestivalBanner),
                        _services.localize->GetTermTranslation(LocalizeKey::Loading));
    }
}

void WaitingOnlineState::OnEnterState(IState&) {
    // The wait has a bound, and leads on by itself; none at all needs no screen.
    if (!_services.gameClock->IsSettled()) {
        _services.screens->ShowScreen(WeakConnectionScreen::SCREEN_NAME, ECanvasType::ScreenCanvas,
                                      EPreviousScreenAct::None);
    }
}

void WaitingOnlineState::OnExitState(IState&) {
    _services.screens->CloseScreen(WeakConnectionScreen::SCREEN_NAME, true);
    IIdleIncomeService& idleIncome = *_services.idleIncome;
    const bool isIncomeWaiting = idleIncome.HasFocusIdleCoin();
    const DateTime awaySince = idleIncome.FlushIdleCoin();
    if (isIncomeWaiting) {
        idleIncome.ShowIdleScreen(_services.gameClock->UtcNow() - awaySince);
    }
}

void FestivalDisconnectState::OnEnterState(IState&) {
    // Left open, the farm's screens would pay its coins into the wallet at home.
    _services.screens->ClearScreens(false);
    _services.screens->ShowScreen(ConnectionLostScreen::SCREEN_NAME, ECanvasType::ScreenCanvas,
                                  EPreviousScreenAct::None);
}

void FestivalDisconnectState::OnExitState(IState&) {
    _services.screens->CloseScreen(ConnectionLostScreen::SCREEN_NAME, true);
}

void EndFestivalState::OnEnterState(IState&) {
    using namespace AnalyticKeys::Festival;
    // The farm's screens go while it is still the farm: what they do on closing must not touch the restaurant.
    _services.screens->ClearScreens(false);
    BroadcastEvent<EEventType::OnBackToMainLevel>(*_services.event);
    _services.festival->CloseFestival();
    _services.screens->ClearScreens(false);
    _services.screens->ShowScreen(FestivalResultScreen::SCREEN_NAME, ECanvasType::ScreenCanvas,
                                  EPreviousScreenAct::None);
    AnalyticExtension::CustomEvent(*_services.analytic, FESTIVAL_STATE, START, START, END, END);
}

void EndFestivalState::OnExitState(IState&) {
    _services.festival->ClearFestivalLevelData();
}

} // namespace Pellory
