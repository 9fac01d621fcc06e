/*
 * Declares the popup for moving on to the next restaurant. Besides the screen hooks, it gives
 * other code a way to ask which quests are met, to find the complete button, to request the close
 * arrow and to renovate directly. The answers come from the stored _quest, so they are as fresh as
 * the last CheckQuests, which runs on show and on coin changes.
 */
#pragma once

#include "framework/core/event/i_event.h"
#include "framework/core/task/i_task_runner.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/audio/i_audio_effect.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/ui/base_screen_item.h"
#include "game/data/keys/screen_names.h"
#include "game/pellory.h"

namespace Orvane {
class Animation;
class Image;
class Label;
class RectTransform;
} // namespace Orvane

namespace Pellory {

class AdMarks;
class CoinCurrency;
class IAdvertiseService;
class IChestService;
class ILevelService;
class IRestaurantsService;

/// What it takes to move on to the next restaurant, what that pays, and the button that does it.
class RenovatePopUp final : public BaseScreenItem {
public:
    static constexpr std::string_view SCREEN_NAME = ScreenNames::RENOVATE;

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    void OnInitialized() override;
    void OnShow(Action<> onClose, bool showAnimation) override;
    void OnClose(float delay) override;

    // Needs Configure to have run, as the pointer is null before that. The object may be inactive,
    // because ShowQuest activates it only when the quest is Done.
    SceneObject& RenovateButtonPoint() const { return *_completeButton; }
    // Also true while coins are still missing, since Coin is reached only with the levels met.
    bool IsLevelQuestDone() const { return _quest != EQuest::Level; }
    // Stays false while levels are missing, even if the player has enough coins.
    bool IsCoinQuestDone() const { return _quest == EQuest::Done; }
    /// Points at the close button a little later, for a player who has never closed this popup.
    void ShowCloseArrow();
    /// Does nothing in the last restaurant.
    void Renovate();

private:
    /// What is still open. The coins count only once the stations are done.
    enum class EQuest { Level, Coin, Done };

    void Configure(const JsonView& settings) override;
    void OnCoinValueChanged(const CoinCurrency& wallet);
    void CheckQuests();
    void ShowQuest();
    std::string QuestText() const;
    void ShowQuestHint();
    void ShowRewards();
    void ShowNextRestaurant();
    void RefreshAdMarks();
    void OnCompleteClicked();
    void RenovateAfterAd();
    void OnAdDone(bool giveReward);
    void Report(std::string_view key) const;
    void ReportAdStep(std::string_view eventName) const;

    SceneObject* _comingSoonCard = nullptr;
    SceneObject* _comingSoonButton = nullptr;
    SceneObject* _questButtons = nullptr;
    SceneObject* _completeButton = nullptr;
    SceneObject* _coinQuestButton = nullptr;
    SceneObject* _levelQuestButton = nullptr;
    SceneObject* _closeButtonArrow = nullptr;
    SceneObject* _rewards = nullptr;
    Image* _currentRestaurantIcon = nullptr;
    Image* _nextRestaurantIcon = nullptr;
    Image* _chestRewardImage = nullptr;
    Label* _gemRewardCountLabel = nullptr;
    Label* _chestRewardCountLabel = nullptr;
    Label* _levelQuestLabel = nullptr;
    Label* _coinQuestLabel = nullptr;
    RectTransform* _completeTextTransform = nullptr;
    AdMarks* _adMarks = nullptr;
    Animation* _levelQuestAnimation = nullptr;

    IRestaurantsService* _restaurantsService = nullptr;
    ILevelService* _levelService = nullptr;
    IChestService* _chestService = nullptr;
    ITaskRunner* _taskRunner = nullptr;
    IAnalytic* _analytic = nullptr;
    IAudioEffect* _audioEffect = nullptr;
    IAdvertiseService* _advertiseService = nullptr;
    IEvent* _event = nullptr;
    ILocalize* _localize = nullptr;

    // Starting at Level makes both quest queries answer false until CheckQuests first runs.
    EQuest _quest = EQuest::Level;
    // True while one hint may still be scheduled. ShowNextRestaurant sets it and CheckQuests
    // clears it.
    bool _firstTime = false;
    // Turns true at the first OnClose and is never reset in this class, so later arrow requests
    // leave the arrow hidden.
    bool _isClosedAfterFirstOpen = false;
};

} // namespace Pellory
