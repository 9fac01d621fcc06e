/*
 * Logs the user in through the resource service and announces success as an event. Callers ask
 * CanAuthenticate first, then call Authenticate; the answer arrives in OnLoginAnswered, which
 * either records a failure for the retry timing or marks the user as authenticated.
 */
#include "game/services/app/authentication_service.h"

#include "engine/scene/engine.h"
#include "game/data/common/event_extension.h"
#include "game/services/abstraction/i_resource_service.h"

namespace Pellory {
namespace {

constexpr double FIRST_RETRY_SECONDS = 15.0;
constexpr double LONGEST_RETRY_SECONDS = 600.0;

} // namespace

AuthenticationService::AuthenticationService(Engine& engine, IEvent& event, IResourceService& resourceService)
    : _engine(engine),
      _event(event),
      _resourceService(resourceService),
      _retries(FIRST_RETRY_SECONDS, LONGEST_RETRY_SECONDS) {}

bool AuthenticationService::CanAuthenticate() const {
    // Authenticate does not repeat these checks, so the caller has to make them.
    return !_isAuthenticate && !_isRequesting && _retries.IsDue(_engine.SteadyNow().TotalSeconds());
}

void AuthenticationService::Authenticate(std::string_view uniqueUserId) {
    if (uniqueUserId.empty()) {
        throw std::invalid_argument("uniqueUserId");
    }
    // Set before the request, because an answer given within the call would otherwise be
    // overwritten and block later attempts.
    _isRequesting = true;
    _resourceService.RequestAuthenticate(uniqueUserId, {this, &AuthenticationService::OnLoginAnswered});
}

void AuthenticationService::SetAuthenticated() {
    _isAuthenticate = true;
    BroadcastEvent<EEventType::OnUserAuthenticate>(_event);
}

void AuthenticationService::OnLoginAnswered(const std::string& playerId, EResourceFetchState state) {
    _isRequesting = false;
    if (state != EResourceFetchState::Success) {
        _isAuthenticate = false;
        _retries.Failed(_engine.SteadyNow().TotalSeconds());
        return;
    }
    _retries.Succeeded();
    // Stored before the broadcast, so the id is already in place when listeners run.
    _backendPlayerId = playerId;
    SetAuthenticated();
}

} // namespace Pellory
