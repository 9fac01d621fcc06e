/*
 * Passes requests to the backend and hands each caller a value together with a fetch state. Title
 * data takes one shared path: check the connection, ask for a single key, then parse its text into
 * a record. Login and display name share a text answer, and these two and the score report their
 * failures through LoggedState. Two maps remember what was last logged, so that repeated polling
 * does not fill the log.
 */
#include "game/services/app/resource_service.h"

#include "engine/base/log.h"
#include "game/data/app/app_update_data.h"
#include "game/data/config/game_settings.h"
#include "game/data/festival/festival_session_data.h"
#include "game/services/abstraction/i_app_service.h"

namespace Pellory {
namespace {

/// `lastUnreadable` is the value last found unreadable under the key: the same again is not logged again.
template <class T>
void ReadTitleData(const TitleData& titleData, std::string_view key,
                   const Action<const T&, EResourceFetchState>& onDone, std::string& lastUnreadable) {
    // A missing key and an unreadable value end the same way, with an empty record and DataError.
    // An exception from onDone is caught here too, so that callback can be called a second time,
    // now with DataError.
    if (const auto entry = titleData.find(key); entry != titleData.end()) {
        // The caller is guarded too: a record can be well-formed and still be more than it can digest.
        try {
            T record;
            FromJson(entry->second, record, entry->first);
            // After a good read the old text is forgotten, so if it comes back it is logged again.
            lastUnreadable.clear();
            onDone(record, EResourceFetchState::Success);
            return;
        } catch (const std::exception& error) {
            // A text that FromJson rejects throws before the clear above, so the previous one is
            // still there to compare. The same bad text twice is logged once; a different bad text
            // is logged anew.
            if (std::exchange(lastUnreadable, entry->second) != entry->second) {
                Log::Error("{}", error.what());
            }
        }
    }
    onDone(T(), EResourceFetchState::DataError);
}

} // namespace

ResourceService::ResourceService(IAppService& appService, IBackend& backend, const GameSettings& settings)
    : _appService(appService), _backend(backend), _titleId(settings.backendTitleId) {}

void ResourceService::RequestAuthenticate(std::string_view userId,
                                          Action<const std::string&, EResourceFetchState> onDone) {
    // No connection check is made here, so the caller gets Success or Failed, never NoInternet.
    _backend.LoginWithCustomId(_titleId, std::string(userId), true, AnswerWithText(std::move(onDone)));
}

void ResourceService::GetServerTime(Action<std::optional<DateTime>, EResourceFetchState> onDone) {
    if (!_appService.IsInternetAvailable()) {
        // Answered before this method returns, so the caller must be ready for onDone at once.
        onDone(std::nullopt, EResourceFetchState::NoInternet);
        return;
    }
    const auto answer = [onDone](const BackendResult<DateTime>& result) {
        if (result.IsSuccess()) {
            onDone(result.value, EResourceFetchState::Success);
        } else {
            onDone(std::nullopt, EResourceFetchState::Failed);
        }
    };
    _backend.GetTime({this, answer});
}

void ResourceService::FetchFestivalData(Action<const FestivalSessionData&, EResourceFetchState> onDone) {
    FetchTitleData(FESTIVAL_DATA_KEY, std::move(onDone));
}

void ResourceService::SendDisplayName(std::string_view displayName,
                                      Action<const std::string&, EResourceFetchState> onDone) {
    _backend.UpdateDisplayName(std::string(displayName), AnswerWithText(std::move(onDone)));
}

void ResourceService::SendScore(int score, std::string_view leaderboardId, Action<EResourceFetchState> onDone) {
    // The number in the backend's answer is ignored; the caller learns only whether the score was
    // taken.
    const auto answer = [this, onDone](const BackendResult<int>& result) { onDone(LoggedState(result.error)); };
    _backend.UpdatePlayerStatistic(std::string(leaderboardId), score, {this, answer});
}

void ResourceService::GetAppUpdateData(Action<const AppUpdateData&, EResourceFetchState> onDone) {
    FetchTitleData(UPDATE_DATA_KEY, std::move(onDone));
}

// Each answer, good or bad, comes with a T, so the record type needs a default constructor that
// makes an empty record.
template <class T>
void ResourceService::FetchTitleData(std::string_view key, Action<const T&, EResourceFetchState> onDone) {
    if (!_appService.IsInternetAvailable()) {
        onDone(T(), EResourceFetchState::NoInternet);
        return;
    }
    // The key is captured as a view and read again when the answer arrives. That works for the two
    // class constants passed here; a key made from a temporary string would be gone by then.
    const auto answer = [this, key, onDone](const BackendResult<TitleData>& result) {
        if (result.IsSuccess()) {
            // The first use of a key creates an empty entry, which is then passed by reference so
            // that ReadTitleData can update it.
            ReadTitleData(result.value, key, onDone, _unreadable[std::string(key)]);
        } else {
            onDone(T(), EResourceFetchState::Failed);
        }
    };
    _backend.GetTitleData({std::string(key)}, {this, answer});
}

IBackend::Callback<std::string> ResourceService::AnswerWithText(
    Action<const std::string&, EResourceFetchState> onDone) {
    return {this, [this, onDone](const BackendResult<std::string>& result) {
                // The text is passed on after a failure as well, so onDone has to look at the
                // state before using it.
                onDone(result.value, LoggedState(result.error));
            }};
}

EResourceFetchState ResourceService::LoggedState(const std::optional<BackendError>& error) {
    if (!error) {
        return EResourceFetchState::Success;
    }
    // The new message replaces the stored one in the same step as the comparison. "timeout",
    // "timeout", "denied" from one endpoint log two lines. A success does not reset the entry, so
    // the same failure after it stays quiet.
    if (std::exchange(_loggedFailures[error->endpoint], error->message) != error->message) {
        Log::Error("{} {}", error->endpoint, error->message);
    }
    return EResourceFetchState::Failed;
}

} // namespace Pellory
