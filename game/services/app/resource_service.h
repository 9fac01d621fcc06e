#pragma once

#include <map>
#include <string>

#include "framework/core/injection/needs.h"
#include "game/services/abstraction/i_resource_service.h"
#include "platform/ports/i_backend.h"

namespace Pellory {

class IAppService;
struct GameSettings;

/// Turns the game's requests into backend calls, and their answers into records and a state.
class ResourceService final : public IResourceService, public Trackable {
public:
    static constexpr std::string_view FESTIVAL_DATA_KEY = "FestivalProd";
    static constexpr std::string_view UPDATE_DATA_KEY = "UpdateData";

    using Dependencies = Needs<IAppService&, IBackend&, const GameSettings&>;

    ResourceService(IAppService& appService, IBackend& backend, const GameSettings& settings);

    bool HasEncryptKey() const override { return false; }
    void FetchRsaPublicKey(Action<EResourceFetchState>) override {}
    void RequestAuthenticate(std::string_view userId, Action<const std::string&, EResourceFetchState> onDone) override;
    void GetServerTime(Action<std::optional<DateTime>, EResourceFetchState> onDone) override;
    void FetchFestivalData(Action<const FestivalSessionData&, EResourceFetchState> onDone) override;
    void SendDisplayName(std::string_view displayName, Action<const std::string&, EResourceFetchState> onDone) override;
    void SendScore(int score, std::string_view leaderboardId, Action<EResourceFetchState> onDone) override;
    void GetAppUpdateData(Action<const AppUpdateData&, EResourceFetchState> onDone) override;

private:
    template <class T>
    void FetchTitleData(std::string_view key, Action<const T&, EResourceFetchState> onDone);
    IBackend::Callback<std::string> AnswerWithText(Action<const std::string&, EResourceFetchState> onDone);
    /// Logs a failure once, until its message changes: a retry is no news.
    EResourceFetchState LoggedState(const std::optional<BackendError>& error);

    IAppService& _appService;
    IBackend& _backend;
    std::string _titleId;
    /// By endpoint, the failure last logged.
    std::map<std::string, std::string, std::less<>> _loggedFailures;
    /// By title data key, the value last found unreadable.
    std::map<std::string, std::string, std::less<>> _unreadable;
};

} // namespace Pellory
