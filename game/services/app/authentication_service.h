#pragma once

#include "framework/core/event/i_event.h"
#include "framework/core/injection/needs.h"
#include "framework/core/task/back_off.h"
#include "game/services/abstraction/e_resource_fetch_state.h"
#include "game/services/abstraction/i_authentication_service.h"

namespace Orvane {
class Engine;
}

namespace Pellory {

class IResourceService;

/// Holds the login state and paces the retries.
class AuthenticationService final : public IAuthenticationService, public Trackable {
public:
    using Dependencies = Needs<Engine&, IEvent&, IResourceService&>;

    AuthenticationService(Engine& engine, IEvent& event, IResourceService& resourceService);

    bool IsAuthenticate() const override { return _isAuthenticate; }
    bool CanAuthenticate() const override;
    const std::string& BackendPlayerId() const override { return _backendPlayerId; }
    void Authenticate(std::string_view uniqueUserId) override;
    /// Counts the player as logged in and announces it, without asking the backend.
    void SetAuthenticated();

private:
    void OnLoginAnswered(const std::string& playerId, EResourceFetchState state);

    Engine& _engine;
    IEvent& _event;
    IResourceService& _resourceService;
    bool _isAuthenticate = false;
    bool _isRequesting = false;
    /// On the steady clock: a device clock set back would put off the next login for as long.
    BackOff _retries;
    std::string _backendPlayerId;
};

} // namespace Pellory
