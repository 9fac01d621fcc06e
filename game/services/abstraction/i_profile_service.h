#pragma once

#include <string>
#include <string_view>

#include "engine/base/delegate.h"
#include "game/services/abstraction/e_set_profile_state.h"

namespace Pellory {

/// The name under which the player appears on leaderboards.
class IProfileService {
public:
    virtual ~IProfileService() = default;

    virtual int DisplayNameLimit() const = 0;
    virtual bool HasProfileName() const = 0;
    /// The name the backend accepted, else a default one.
    virtual std::string DisplayName() const = 0;
    /// Ignored, with no answer, while an earlier call is unanswered. `onDone` may be empty.
    virtual void SetDisplayName(std::string_view displayName, Action<ESetProfileState> onDone) = 0;
    /// Counts characters, not bytes.
    virtual std::string GetDisplayName(int maxChars) const = 0;
    virtual std::string GenerateDefaultName(std::string_view id) const = 0;
};

} // namespace Pellory
