#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/delegate.h"
#include "game/services/abstraction/e_resource_fetch_state.h"

namespace Pellory {

struct AppUpdateData;
struct FestivalSessionData;

/// The game's requests to the backend. Being offline is answered at once, everything else on a later frame.
class IResourceService {
public:
    virtual ~IResourceService() = default;

    virtual bool HasEncryptKey() const = 0;
    /// Requests are not encrypted, so there is no key to fetch and `onDone` is never called.
    virtual void FetchRsaPublicKey(Action<EResourceFetchState> onDone) = 0;
    /// Answers the player's id at the backend.
    virtual void RequestAuthenticate(std::string_view userId,
                                     Action<const std::string&, EResourceFetchState> onDone) = 0;
    virtual void GetServerTime(Action<std::optional<DateTime>, EResourceFetchState> onDone) = 0;
    virtual void FetchFestivalData(Action<const FestivalSessionData&, EResourceFetchState> onDone) = 0;
    /// Answers the name as the backend stored it.
    virtual void SendDisplayName(std::string_view displayName,
                                 Action<const std::string&, EResourceFetchState> onDone) = 0;
    virtual void SendScore(int score, std::string_view leaderboardId, Action<EResourceFetchState> onDone) = 0;
    virtual void GetAppUpdateData(Action<const AppUpdateData&, EResourceFetchState> onDone) = 0;
};

} // namespace Pellory
