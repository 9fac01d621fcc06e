/*
 * Sends the player's festival score to the backend and reads the leaderboard back. Dishes add to a
 * stored total, and SubmitScore sends that total at a limited pace; leaving the level, losing
 * focus, quitting or the end of the festival sends what is still unsent. Answers to leaderboard
 * requests fill the row lists and the player's own position, from which rank and prizes follow.
 * Changes of the festival's state reset the score and start a new round, so that late answers
 * cannot touch the new counts.
 */
#include "game/services/festival/leaderboard_service.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "framework/core/task/quick_retry.h"
#include "game/data/common/event_extension.h"
#include "game/data/models/leaderboard_data_model.h"
#include "game/services/abstraction/i_app_service.h"
#include "game/services/abstraction/i_authentication_service.h"
#include "game/services/abstraction/i_festival_service.h"
#include "game/services/abstraction/i_profile_service.h"
#include "game/services/abstraction/i_resource_service.h"

namespace Pellory {
namespace {

constexpr int TOP_ITEMS_COUNT = 3;
// The number of rows asked for around the player, not a distance to each side.
constexpr int AROUND_PLAYER_COUNT = 10;
constexpr double PAUSE_AFTER_SUCCESS_SECONDS = 1.0;

} // namespace

LeaderboardService::LeaderboardService(IAppService& appService, IResourceService& resourceService,
                                       IFestivalService& festivalService, IProfileService& profileService,
                                       IAuthenticationService& authenticationService, IStorage& storage, IEvent& event,
                                       IBackend& backend, Engine& engine)
    : _appService(appService),
      _resourceService(resourceService),
      _festivalService(festivalService),
      _profileService(profileService),
      _authenticationService(authenticationService),
      _backend(backend),
      _engine(engine),
      _sendRetries(QuickRetry::FIRST_PAUSE_SECONDS, QuickRetry::LONGEST_PAUSE_SECONDS) {
    storage.LoadingModelAsync<LeaderboardDataModel>(
        LeaderboardDataModel::FILE_NAME, false, {this, [this](LeaderboardDataModel& model) { _dataModel = &model; }});
    ListenToEvent<EEventType::OnFestivalStateChanged>(event, {this, &LeaderboardService::OnFestivalStateChanged});
    // Cups are sent with the next dish, so the last ones of a visit go when the player leaves.
    ListenToEvent<EEventType::OnBackToMainLevel>(event, {this, [this] { SendUnsentScore(); }});
    ListenToEvent<EEventType::OnApplicationStateChange>(event, {this, &LeaderboardService::OnApplicationStateChange});
    ListenToEvent<EEventType::OnApplicationQuit>(event, {this, [this] { SendUnsentScore(); }});
}

std::string LeaderboardService::UserId() const {
    return _authenticationService.BackendPlayerId();
}

std::optional<int> LeaderboardService::UserPosition() const {
    return _userPosition;
}

int LeaderboardService::UserRankIndex() const {
    return _userRankIndex;
}

// The score as last seen on the board; UserSavedScore is the local total, which may be ahead of
// it.
int LeaderboardService::UserScore() const {
    return _userScore;
}

int LeaderboardService::UserSavedScore() const {
    return _dataModel->Score();
}

std::span<const PlayerBoardData> LeaderboardService::UserItems() const {
    return _userList;
}

std::span<const PlayerBoardData> LeaderboardService::TopItems() const {
    return _topList;
}

bool LeaderboardService::IsInTop() const {
    // Positions count from 0, so the top is 0, 1 and 2. Without a known position the answer is
    // false.
    return _userPosition && *_userPosition < TOP_ITEMS_COUNT;
}

std::array<int, 3> LeaderboardService::FirstThreeRewards() const {
    // What each place of the podium is paid, by the ranges of the festival whose board it is.
    const std::string festivalId = _festivalService.CurrentFestivalId();
    std::array<int, 3> rewards{};
    for (std::size_t place = 0; place < rewards.size(); ++place) {
        // Two steps: the place gives a rank index, and the index gives the prize. A place that no
        // range covers pays 0.
        rewards[place] = _festivalService.GetRewardBaseOnRank(
            festivalId, _festivalService.CalculateUserRankIndex(festivalId, static_cast<int>(place)));
    }
    return rewards;
}

int LeaderboardService::CurrentRankReward() const {
    // FestivalId() means the ended festival while one is held, so the prize shown is that of the
    // festival being paid out.
    return _festivalService.GetRewardBaseOnRank(_festivalService.FestivalId(), _userRankIndex);
}

int LeaderboardService::GemRewardCount() const {
    return CurrentRankReward();
}

bool LeaderboardService::HasGemReward() const {
    return _userRankIndex < _festivalService.GemRewardRankLimit();
}

bool LeaderboardService::HasSpecialHeroReward() const {
    return _userPosition && *_userPosition < _festivalService.SpecialHeroRewardLimit();
}

bool LeaderboardService::IsClaimSpecialHero() const {
    return _dataModel->IsClaimHero();
}

bool LeaderboardService::IsClaimGemReward() const {
    return _dataModel->IsClaimGem();
}

void LeaderboardService::ClaimSpecialHeroReward() {
    _dataModel->SetIsClaimHero(true);
}

void LeaderboardService::ClaimGemPrize() {
    _dataModel->SetIsClaimGem(true);
}

// The score is an amount to add, not a new total. Without internet it is neither added nor sent.
// While a submission is pending or a pause runs, the total still grows, and the next submission
// carries all of it; forceUpdate skips both waits.
void LeaderboardService::SubmitScore(int playerScore, bool forceUpdate) {
    if (!_appService.IsInternetAvailable()) {
        return;
    }
    _dataModel->SetScore(_dataModel->Score() + playerScore);
    const double now = _engine.SteadyNow().TotalSeconds();
    if (forceUpdate || (now >= _nextSendAt && _sendRetries.IsDue(now))) {
        SendScore(_festivalService.CurrentLeaderboardId());
    }
}

void LeaderboardService::SendScore(const std::string& leaderboardId) {
    // One submission at a time: its answer sets the next date.
    _nextSendAt = std::numeric_limits<double>::infinity();
    const int score = _dataModel->Score();
    // Raised before the answer comes, so that SendUnsentScore does not send the same total a
    // second time. With 40 confirmed and 55 on its way this is 55; if the sending fails it falls
    // back to 40, and the 55 counts as unsent again.
    _sentScore = std::max(_sentScore, score);
    const auto onSent = [this, score, round = _scoreRound](EResourceFetchState state) {
        const bool isSuccess = state == EResourceFetchState::Success;
        const double now = _engine.SteadyNow().TotalSeconds();
        if (isSuccess) {
            // Cups go with nearly every dish: the log says when the board starts to take them, not each time.
            if (_sendRetries.IsPausing() || _confirmedScore == 0) {
                Log::Info("Successfully submitted high score");
            }
            _sendRetries.Succeeded();
            _nextSendAt = now + PAUSE_AFTER_SUCCESS_SECONDS;
        } else {
            _sendRetries.Failed(now);
            // Lifts the infinite wait set above; from here on the retry pause alone decides when
            // to send next.
            _nextSendAt = now;
        }
        // The answer belongs to a score that has since been reset. It may set the pace of sending,
        // but not the counts of the new round.
        if (round != _scoreRound) {
            return;
        }
        if (isSuccess) {
            // Submissions can overlap, so an older answer that comes late must not lower the
            // confirmed score.
            _confirmedScore = std::max(_confirmedScore, score);
        } else {
            _sentScore = _confirmedScore;
        }
    };
    _resourceService.SendScore(score, leaderboardId, {this, onSent});
}

void LeaderboardService::SendUnsentScore(const std::string& leaderboardId) {
    // The events that lead here can come before storage has loaded, hence the check for the model.
    // An empty id means there is no board to send to.
    if (_dataModel && _dataModel->Score() > _sentScore && !leaderboardId.empty() && _appService.IsInternetAvailable()) {
        SendScore(leaderboardId);
    }
}

void LeaderboardService::SendUnsentScore() {
    SendUnsentScore(_festivalService.CurrentLeaderboardId());
}

void LeaderboardService::OnApplicationStateChange(bool hasFocus) {
    // Only the loss of focus matters: the app may not get another chance to send.
    if (!hasFocus) {
        SendUnsentScore();
    }
}

void LeaderboardService::RequestCurrentFestivalAroundPlayerLeaderboard(Action<ELeadboarState> onDone) {
    RequestAroundPlayer(_festivalService.CurrentLeaderboardId(), _festivalService.CurrentFestivalId(),
                        std::move(onDone));
}

void LeaderboardService::RequestEndFestivalAroundPlayerLeaderboard(Action<ELeadboarState> onDone) {
    RequestAroundPlayer(_festivalService.EndLeaderboardId(), _festivalService.EndFestivalId(), std::move(onDone));
}

void LeaderboardService::RequestAroundPlayer(std::string leaderboardId, std::string festivalId,
                                             Action<ELeadboarState> onDone) {
    // The id is taken now: should the festival end before the answer comes, its rows still meet its own prizes.
    const auto read = [this, festivalId, onDone](const BackendResult<Leaderboard>& answer) {
        if (answer.IsSuccess()) {
            // Cleared only on success: if the player is missing from the new rows, no old position
            // may remain. After a failed request the earlier rows and position stay.
            _userPosition.reset();
            ReadRows(answer.value, festivalId, _userList);
        }
        onDone(answer.IsSuccess() ? ELeadboarState::Success : ELeadboarState::Falied);
    };
    _backend.GetLeaderboardAroundPlayer(std::move(leaderboardId), UserId(), AROUND_PLAYER_COUNT, {this, read});
}

void LeaderboardService::RequestTopLeaderboard(Action<ELeadboarState> onDone) {
    const std::string leaderboardId = _festivalService.CurrentLeaderboardId();
    // With no current festival there is no board to ask, so the caller gets its answer at once.
    if (leaderboardId.empty()) {
        onDone(ELeadboarState::Falied);
        return;
    }
    const auto read = [this, festivalId = _festivalService.CurrentFestivalId(),
                       onDone](const BackendResult<Leaderboard>& answer) {
        if (answer.IsSuccess()) {
            // The player's position is not cleared first: the player may be outside these three
            // rows, and the place found by the other request should remain.
            ReadRows(answer.value, festivalId, _topList);
            for (const PlayerBoardData& row : _topList) {
                Log::Info("{:?}{}", row.Name(), row.Score());
            }
        }
        onDone(answer.IsSuccess() ? ELeadboarState::Success : ELeadboarState::Falied);
    };
    _backend.GetLeaderboard(leaderboardId, 0, TOP_ITEMS_COUNT, {this, read});
}

// Rebuilds the list from the answer and picks up the player's own position and score on the way.
// The rank is worked out after the rows, from the position found here or kept from before.
void LeaderboardService::ReadRows(const Leaderboard& rows, std::string_view festivalId,
                                  std::vector<PlayerBoardData>& list) {
    const std::string userId = UserId();
    list.clear();
    for (const LeaderboardRow& row : rows) {
        if (row.playerId == userId) {
            // A score of 0 holds no place, even if the board lists the player.
            _userPosition = row.value != 0 ? std::optional(row.position) : std::nullopt;
            _userScore = row.value;
        }
        // Until the backend has the player's default name, the row shows the one the player sees elsewhere.
        const std::string name = !row.displayName.empty() ? row.displayName
                                 : row.playerId == userId ? _profileService.DisplayName()
                                                          : _profileService.GenerateDefaultName(row.playerId);
        list.emplace_back(row.playerId, name, row.value, row.position);
    }
    _userRankIndex = _userPosition ? _festivalService.CalculateUserRankIndex(festivalId, *_userPosition) : NO_RANK;
}

// Starts a new round: nothing counts as sent, and answers to earlier submissions are recognised by
// their old round number.
void LeaderboardService::ForgetSentScore() {
    _sentScore = _confirmedScore = 0;
    ++_scoreRound;
}

// Both branches reset the score, but the end of a festival first sends what is left and then
// forgets the player's place.
void LeaderboardService::OnFestivalStateChanged(EFestivalState state) {
    if (state == EFestivalState::NotStarted) {
        _dataModel->SetScore(0);
        ForgetSentScore();
    } else if (state == EFestivalState::Finished) {
        // The ended festival's board is the one that pays.
        SendUnsentScore(_festivalService.EndLeaderboardId());
        // Must come after the sending, which reads the score from this model.
        _dataModel->ClearData();
        ForgetSentScore();
        // Set after the clearing, so that the model names the festival whose prizes can now be
        // claimed.
        _dataModel->SetId(_festivalService.EndFestivalId());
        // A place seen during play wins nothing; the final board has to confirm it.
        _userPosition.reset();
        _userRankIndex = NO_RANK;
        _userScore = 0;
    }
}

} // namespace Pellory
