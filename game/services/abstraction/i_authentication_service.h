#pragma once

#include <string>
#include <string_view>

#include "game/pellory.h"

namespace Pellory {

/// The player's login at the backend.
class IAuthenticationService {
public:
    virtual ~IAuthenticationService() = default;

    virtual bool IsAuthenticate() const = 0;
    /// False while a login runs, after one has succeeded, and for a while after one has failed.
    virtual bool CanAuthenticate() const = 0;
    virtual const std::string& BackendPlayerId() const = 0;
    virtual void Authenticate(std::string_view uniqueUserId) = 0;
};

} // namespace Pellory
