#include "game/services/app/authentication_service.h"

#include "engine/scene/engine.h"
#include "game/data/common/event_extension.h"
#include "game/services/abstraction/i_resource_service.h"

namespace Pellory {
namespace {

constexpr TimeSpan RETRY_DELAY = TimeSpan::FromSeconds(15);

} // namespace

bool AuthenticationService::CanAuthenticate() const {
    return !_isAuthenticate && _nextReqeustTime < _engine.Clock().UtcNow();
}

void AuthenticationService::Authenticate(std::string_view uniqueUserId) {
    if (uniqueUserId.empty()) {
        throw std::invalid_argument("uniqueUserId");
    }
    _nextReqeustTime = DateTime::MaxValue();
    _resourceService.RequestAuthenticate(uniqueUserId, {this, &AuthenticationService::OnLoginAnswered});
}

void AuthenticationService::SetAuthenticated() {
    _isAuthenticate = true;
    BroadcastEvent<EEventType::OnUserAuthenticate>(_event);
}

void AuthenticationService::OnLoginAnswered(const std::string& playerId, EResourceFetchState state) {
    if (state != EResourceFetchState::Success) {
        _isAuthenticate = false;
        _nextReqeustTime = _engine.Clock().UtcNow() + RETRY_DELAY;
        return;
    }
    _backendPlayerId = playerId;
    SetAuthenticated();
}

} // namespace Pellory
