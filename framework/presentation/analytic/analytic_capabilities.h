#pragma once

#include <optional>
#include <string_view>

#include "platform/ports/event_parameter.h"

namespace Orvane::inline AnalyticDomain {

/// Receives named events with up to three typed values.
class ICustomAnalytic {
public:
    virtual ~ICustomAnalytic() = default;

    virtual void CustomEvent(std::string_view eventName, EventParameters parameters) = 0;
};

/// Receives the starts and ends of levels.
class ILevelAnalytic {
public:
    virtual ~ILevelAnalytic() = default;

    virtual void StartLevel(std::string_view levelId, int levelIndex, std::optional<int> score) = 0;
    virtual void LevelCompleted(std::string_view levelId, int levelIndex, std::optional<int> score) = 0;
};

/// Receives the flow of currencies.
class IResourceAnalytic {
public:
    virtual ~IResourceAnalytic() = default;

    virtual void EarnCurrency(std::string_view currencyType, int count, std::string_view earnType,
                              std::string_view gainType) = 0;
    virtual void SpendCurrency(std::string_view currencyType, int count, std::string_view spendType,
                               std::string_view spendMeta) = 0;
};

/// Marks what a quest pays.
class IReward {
public:
    virtual ~IReward() = default;
};

/// Receives the starts and ends of quests.
class IQuestAnalytic {
public:
    virtual ~IQuestAnalytic() = default;

    virtual void QuestStart(std::string_view name, std::string_view type, std::string_view levelId, int levelIndex) = 0;
    virtual void QuestDone(std::string_view name, std::string_view type, std::string_view levelId, int levelIndex,
                           const IReward* reward) = 0;
};

/// Receives the fate of ads.
class IAdAnalytic {
public:
    virtual ~IAdAnalytic() = default;

    virtual void LoadAdSuccess(std::string_view adType) = 0;
    virtual void LoadAdFailed(std::string_view adType, int errorCode, std::string_view errorMessage) = 0;
    virtual void ShowAdSuccess(std::string_view adType, std::string_view placement, std::string_view adSource,
                               std::string_view responseId) = 0;
    virtual void ShowAdFailed(std::string_view adType, std::string_view placement, int errorCode,
                              std::string_view errorMessage) = 0;
    virtual void AdRevenue(std::string_view adType, std::string_view adSource, std::string_view currency, double value,
                           std::string_view precision) = 0;
};

/// Receives taps on the features that bring players back.
class IEngagementAnalytic {
public:
    virtual ~IEngagementAnalytic() = default;

    virtual void InvideFriendClicked(std::string_view location) = 0;
    virtual void FriendHelpClicked(std::string_view location) = 0;
    virtual void RateUsClicked(std::string_view location) = 0;
    virtual void ReferralUser() = 0;
    virtual void FreeCoinsClick(std::string_view type) = 0;
    virtual void VideoAdClick(std::string_view location) = 0;
    virtual void WatchVideoAd(std::string_view location) = 0;
    virtual void InviteClick(std::string_view location) = 0;
    virtual void DailyReward(std::string_view type) = 0;
};

/// Receives the starts and ends of tutorial sessions.
class ITutorialAnalytic {
public:
    virtual ~ITutorialAnalytic() = default;

    virtual void StartTutorial(std::string_view tutorialKey, std::string_view levelId, int levelIndex) = 0;
    virtual void CompleteTutorial(std::string_view tutorialKey, std::string_view levelId, int levelIndex) = 0;
};

/// Marks a handler whose back end records purchases.
class IShopAnalytic {
public:
    virtual ~IShopAnalytic() = default;
};

} // namespace Orvane::inline AnalyticDomain
