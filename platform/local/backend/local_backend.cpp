/*
 * Answers the backend calls from a local store while imitating a remote service, with refusals,
 * delays and a clock of its own. Each call packs its arguments into a function and hands it to
 * Serve, which runs it on a worker against the BackendStore and then passes the result to the
 * callback. A successful login sets the player id that the other calls need.
 */
#include "platform/local/backend/local_backend.h"

#include <future>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/scene/engine.h"
#include "platform/local/backend/backend_store.h"

namespace Orvane {
namespace {

// The order is kept, since the store numbers the sample players by their place in the list.
std::vector<SamplePlayer> ReadSamplePlayers(const JsonView& settings) {
    std::vector<SamplePlayer> players;
    for (const JsonView& player : settings["samplePlayers"].Items()) {
        players.push_back({player.Get<std::string>("name"), player.Get<int>("value")});
    }
    return players;
}

} // namespace

// The members are initialized in the order of their declaration, so _settings is ready when the
// sample players are read from it. It is also destroyed after _schedules, which need it for as
// long as they live.
LocalBackend::LocalBackend(Engine& engine, std::filesystem::path file)
    : _engine(engine),
      _settings(engine.Assets().Document("LocalBackend")),
      _store(std::make_shared<BackendStore>(std::move(file), ReadSamplePlayers(_settings))) {
    for (const auto& [key, schedule] : _settings["schedules"].Members()) {
        _schedules.emplace(key, schedule);
    }
}

void LocalBackend::LoginWithCustomId(std::string titleId, std::string customId, bool createAccount,
                                     Callback<std::string> onDone) {
    const auto login = [=](BackendStore& store) { return store.Login(titleId, customId, createAccount); };
    // The id is set before onDone runs, so the callback can go straight on to calls that need a
    // login. A failed login leaves the earlier id in place.
    const auto openSession = [this, onDone](const BackendResult<std::string>& result) {
        if (result.IsSuccess()) {
            _playerId = result.value;
        }
        onDone(result);
    };
    Serve<std::string>(EBackendCall::LoginWithCustomId, login, {this, openSession});
}

void LocalBackend::GetTime(Callback<DateTime> onDone) {
    const auto stamp = [this, onDone](const BackendResult<DateTime>& result) {
        // The time is taken when the answer is delivered, after the delay, so it is not already
        // old on arrival.
        onDone(result.IsSuccess() ? BackendResult<DateTime>{NextServerTime()} : result);
    };
    // Without work there is no worker and no queue: the call does not wait for database calls made
    // before it.
    Serve<DateTime>(EBackendCall::GetTime, nullptr, {this, stamp});
}

void LocalBackend::GetTitleData(std::vector<std::string> keys, Callback<TitleData> onDone) {
    // Counts requests that are refused later as well, and a key listed twice counts twice.
    for (const std::string& key : keys) {
        ++_titleDataCounts[key];
    }
    // The packaged values are gathered here, on the calling side, so the worker touches nothing
    // but its copies and the store. Published values then replace packaged ones; a key found in
    // neither place is missing from the result.
    const auto read = [keys, packaged = PackagedTitleData(keys)](BackendStore& store) {
        TitleData titleData = packaged;
        for (const std::string& key : keys) {
            if (const std::optional<std::string> published = store.FindTitleData(key)) {
                titleData[key] = *published;
            }
        }
        return titleData;
    };
    Serve<TitleData>(EBackendCall::GetTitleData, read, std::move(onDone));
}

void LocalBackend::UpdateDisplayName(std::string displayName, Callback<std::string> onDone) {
    // Copies the player id at the time of the call, so a later login cannot redirect a write that
    // is still queued.
    const auto write = [displayName, id = _playerId](BackendStore& store) {
        return store.SetDisplayName(id, displayName);
    };
    Serve<std::string>(EBackendCall::UpdateDisplayName, write, std::move(onDone));
}

// The answer is the value the store kept, which may be higher than the one sent.
void LocalBackend::UpdatePlayerStatistic(std::string statistic, int value, Callback<int> onDone) {
    const auto write = [statistic, value, id = _playerId](BackendStore& store) {
        return store.UpdateStatistic(id, statistic, value);
    };
    Serve<int>(EBackendCall::UpdatePlayerStatistic, write, std::move(onDone));
}

void LocalBackend::GetLeaderboard(std::string statistic, int startPosition, int maxRows, Callback<Leaderboard> onDone) {
    const auto read = [=](BackendStore& store) { return store.Rows(statistic, startPosition, maxRows); };
    Serve<Leaderboard>(EBackendCall::GetLeaderboard, read, std::move(onDone));
}

void LocalBackend::GetLeaderboardAroundPlayer(std::string statistic, std::string playerId, int maxRows,
                                              Callback<Leaderboard> onDone) {
    const auto read = [=](BackendStore& store) { return store.RowsAround(statistic, playerId, maxRows); };
    Serve<Leaderboard>(EBackendCall::GetLeaderboardAroundPlayer, read, std::move(onDone));
}

int LocalBackend::TitleDataCount(std::string_view key) const {
    // Uses find because the index operator would add an entry for each key asked about.
    const auto found = _titleDataCounts.find(key);
    return found != _titleDataCounts.end() ? found->second : 0;
}

template <class T>
Task<> LocalBackend::Serve(EBackendCall call, std::function<T(BackendStore&)> work, Callback<T> onDone) {
    // Refused calls are counted too. The delay is read up front, so changing it does not affect a
    // call already under way.
    ++_endpoints[call].callCount;
    const float answerDelay = _endpoints[call].answerDelay;
    BackendResult<T> result;

    if (const std::string_view refusal = Refusal(call); !refusal.empty()) {
        result.error = BackendError{std::string(EnumName(call)), std::string(refusal)};
    } else if (work) {
        // One worker at a time, in the order of the calls: a board asked for after a score was sent has to show that
        // score. The workers wait for each other rather than for frames, so that what was sent in the last frame before
        // quitting is still written.
        const auto finished = std::make_shared<std::promise<void>>();
        // Each call takes its predecessor's future and leaves its own for the next one. The very
        // first finds an invalid future, hence the check in the worker.
        const std::shared_future<void> previousWorker = std::exchange(_previousWorker, finished->get_future().share());
        // A second chain, of tasks, puts the calls in order on the awaiting side, just as the
        // futures do among the workers.
        const TaskSource<> turn;
        const Task<> previousWork = std::exchange(_previousWork, turn.GetTask());
        try {
            // The worker shares ownership of the store and does not capture this, so the store
            // stays alive until the work is done.
            const Task<T> worker = _engine.RunOnWorker([work, store = _store, previousWorker, finished] {
                // Fulfils the promise on leaving the worker, also by an exception; otherwise the
                // next worker would wait for ever.
                const struct Finish {
                    std::promise<void>& promise;
                    ~Finish() { promise.set_value(); }
                } finish{*finished};
                if (previousWorker.valid()) {
                    previousWorker.wait();
                }
                return work(*store);
            });
            result.value = co_await worker;
        } catch (const std::exception& error) {
            result.error = BackendError{std::string(EnumName(call)), error.what()};
        }
        // Reached after a failure as well, so one failed call does not block those behind it.
        co_await previousWork;
        turn.SetResult();
    }

    // The delay lies outside the queue, so calls with different delays may have their callbacks
    // run in a different order.
    co_await _engine.Delay(answerDelay);
    onDone(result);
}

// The first reason that applies wins: network, then failing endpoint, then missing login. The
// views refer to string literals and so stay valid.
std::string_view LocalBackend::Refusal(EBackendCall call) {
    if (!_engine.IsNetworkReachable()) {
        return "the network cannot be reached";
    }
    if (_endpoints[call].isFailing) {
        return "the service is unavailable";
    }
    return _playerId.empty() && call != EBackendCall::LoginWithCustomId ? "nobody is logged in" : "";
}

DateTime LocalBackend::NextServerTime() {
    // Like a real server's, this clock runs on when the device's is set back. Standing still would stop every
    // countdown.
    const TimeSpan elapsed = _engine.SteadyNow();
    const TimeSpan sinceLast = elapsed - std::exchange(_elapsedAtLastServerTime, elapsed);
    const DateTime ownNow = _engine.Clock().UtcNow() - _deviceClockAhead;
    // Each result is later than the last, by at least one tick. If 12:00:00 was given out and the
    // device is then set back an hour, a call 5 seconds later gives 12:00:05. This goes on until
    // the device's clock has caught up.
    _lastServerTime = ownNow > _lastServerTime ? ownNow : _lastServerTime + std::max(sinceLast, TimeSpan(1));
    return _lastServerTime;
}

TitleData LocalBackend::PackagedTitleData(const std::vector<std::string>& keys) const {
    TitleData titleData;
    for (const std::string& key : keys) {
        if (const auto schedule = _schedules.find(key); schedule != _schedules.end()) {
            // Not earlier than the last time handed out by GetTime, so setting the device back
            // does not bring back an event that had ended by then.
            titleData[key] =
                schedule->second.DefinitionAt(std::max(_engine.Clock().UtcNow() - _deviceClockAhead, _lastServerTime));
        } else if (const JsonView value = _settings["titleData"][key]) {
            // Values are passed on as JSON text, so a string from the asset keeps its quotes.
            titleData[key] = value.Raw().dump();
        }
    }
    return titleData;
}

} // namespace Orvane
