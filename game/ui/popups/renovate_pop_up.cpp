/*
 * Shows what is still needed for the next restaurant and, once that is met, starts the move, in
 * some cases after a rewarded ad. CheckQuests derives _quest from the restaurants service on each
 * show and each coin change, and ShowQuest turns it into buttons and text. Clicks on the four main
 * buttons meet in OnCompleteClicked, which picks a toast, a nudge, an ad or Renovate. Renovate
 * only broadcasts two events and leaves the rest to their listeners. Configure and OnInitialized
 * must both run before OnShow, which uses parts and services unchecked.
 */
#include "game/ui/popups/renovate_pop_up.h"

#include <fmt/format.h>

#include "engine/animation/animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/common/event_extension.h"
#include "game/data/common/ui_extension.h"
#include "game/data/config/level_data_collection.h"
#include "game/data/keys/analytic_keys.h"
#include "game/data/keys/audio_key.h"
#include "game/data/keys/localize_key.h"
#include "game/services/abstraction/i_advertise_service.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_restaurants_service.h"
#include "game/ui/widgets/ad_marks.h"

namespace Pellory {

namespace {

constexpr std::string_view QUEST_TEXT_ANIMATION = "QuestNotCompletedLabelAnimation";
// Horizontal positions of the complete text: 0 when it stands alone, 64 when it makes room for the
// ad marks.
constexpr float COMPLETE_TEXT_MIDDLE = 0.0f;
constexpr float COMPLETE_TEXT_RIGHT = 64.0f;
constexpr float HINT_DELAY = 0.5f;
constexpr float CLOSE_ARROW_DELAY = 6.0f;

} // namespace

void RenovatePopUp::Configure(const JsonView&) {
    _comingSoonCard = Part("comingSoonCard");
    _comingSoonButton = Part("comingSoonButton");
    _questButtons = Part("questButtons");
    _completeButton = Part("completeButton");
    _coinQuestButton = Part("coinQuestButton");
    _levelQuestButton = Part("levelQuestButton");
    _closeButtonArrow = Part("closeButtonArrow");
    _rewards = Part("rewards");
    _currentRestaurantIcon = Part<Image>("currentRestaurantIcon");
    _nextRestaurantIcon = Part<Image>("nextRestaurantIcon");
    _chestRewardImage = Part<Image>("chestRewardImage");
    _gemRewardCountLabel = Part<Label>("gemRewardCountLabel");
    _chestRewardCountLabel = Part<Label>("chestRewardCountLabel");
    _levelQuestLabel = Part<Label>("levelQuestLabel");
    _coinQuestLabel = Part<Label>("coinQuestLabel");
    _completeTextTransform = Part<RectTransform>("completeText");
    _adMarks = Part<AdMarks>("adMarks");
    _levelQuestAnimation = Part<Animation>("quest");
}

void RenovatePopUp::OnInitialized() {
    BaseScreenItem::OnInitialized();
    ServiceProvider()->SetProperties(_restaurantsService, _levelService, _chestService, _taskRunner, _analytic,
                                     _audioEffect, _advertiseService, _event, _localize);
    // One handler serves all four, because it decides from _quest and the next level and not from
    // the button pressed. A new button that starts the renovation belongs in this list.
    for (const char* button : {"completeButton", "coinQuestButton", "levelQuestButton", "comingSoonButton"}) {
        Part<Button>(button)->Clicked.Add({this, &RenovatePopUp::OnCompleteClicked});
    }
    Part<Button>("closeButton")->Clicked.Add({this, &RenovatePopUp::CloseSelf});
    // Subscribed here and not in OnShow, so showing the popup again does not add a second handler.
    ListenToEvent<EEventType::OnCoinValueChanged>(*_event, {this, &RenovatePopUp::OnCoinValueChanged});
    ListenToEvent<EEventType::OnAdAvailable>(*_event, {this, &RenovatePopUp::RefreshAdMarks});
}

void RenovatePopUp::OnShow(Action<> onClose, bool showAnimation) {
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);
    // Hidden again on every show; only the delayed task of ShowCloseArrow can bring it back.
    _closeButtonArrow->SetActive(false);
    _audioEffect->PlayEffect(AudioKey::PopupOpen);
    ShowRewards();
    // Has to come before the analytics and ShowQuest below, since both read _quest.
    CheckQuests();
    if (_quest != EQuest::Done) {
        AnalyticExtension::CustomEvent(
            *_analytic,
            AnalyticKeys::CreateKey(AnalyticKeys::RENOV_COMPLETE_NOT_MET, _levelService->ActiveLevelIndex()),
            "RemainTask", _quest == EQuest::Level ? "Level" : "Coin");
    }
    ShowQuest();
    ShowNextRestaurant();
    RefreshAdMarks();
    Report(AnalyticKeys::RENOV_START);
    BroadcastEvent<EEventType::OnScreenOpened>(*_event, SCREEN_NAME);
    _advertiseService->LoadInterstitialAd();
}

void RenovatePopUp::OnClose(float delay) {
    BaseScreenItem::OnClose(delay);
    _isClosedAfterFirstOpen = true;
    _audioEffect->PlayEffect(AudioKey::CloseScreen);
    Report(AnalyticKeys::RENOV_CLOSE);
    BroadcastEvent<EEventType::OnScreenClosed>(*_event, SCREEN_NAME);
}

void RenovatePopUp::ShowCloseArrow() {
    // The flag is read when the task fires, not when it is started. If the player closes the popup
    // after 3 of the 6 units of delay, the flag is true by then and the arrow stays hidden.
    _taskRunner->StartDelayTask(CLOSE_ARROW_DELAY,
                                {this, [this] { _closeButtonArrow->SetActive(!_isClosedAfterFirstOpen); }});
}

void RenovatePopUp::Renovate() {
    // A null next level means this is the last restaurant, and then neither event goes out.
    // Otherwise the close event is broadcast before the renovate event.
    if (_levelService->NextLevelBaseData()) {
        BroadcastEvent<EEventType::OnLevelClose>(*_event);
        BroadcastEvent<EEventType::OnRenovateLevel>(*_event);
    }
}

void RenovatePopUp::OnCoinValueChanged(const CoinCurrency&) {
    const EQuest before = _quest;
    CheckQuests();
    // Redraws only when the step changes. A gain that still leaves too few coins keeps _quest at
    // Coin, so buttons and text stay as they are.
    if (_quest != before) {
        ShowQuest();
    }
}

void RenovatePopUp::CheckQuests() {
    const RenovateConditions met = _restaurantsService->CanRenovate();
    // Levels are tested first: with levels unmet and coins met the result is still Level. Coin
    // needs levels met and coins unmet, and Done needs both met.
    _quest = !met.levels ? EQuest::Level : !met.coins ? EQuest::Coin : EQuest::Done;
    // The exchange runs only while a quest is open, so a finished quest does not use up the hint.
    // Once it has run, later coin changes schedule no further hint until _firstTime is set again.
    if (_quest != EQuest::Done && std::exchange(_firstTime, false)) {
        _taskRunner->StartDelayTask(HINT_DELAY, {this, &RenovatePopUp::ShowQuestHint});
    }
}

void RenovatePopUp::ShowQuest() {
    _levelQuestButton->SetActive(_quest == EQuest::Level);
    _coinQuestButton->SetActive(_quest == EQuest::Coin);
    _completeButton->SetActive(_quest == EQuest::Done);
    _coinQuestLabel->SetText(_restaurantsService->QuestCurrencyAmount().ToString());
    _levelQuestLabel->SetText(QuestText());
}

std::string RenovatePopUp::QuestText() const {
    const auto term = [this](std::string_view key) { return _localize->GetTermTranslation(key); };
    // With a QuestMaxLevel of 25, the coloured part is the Lvl term followed by 25, and the
    // Upgrade_Station term before it keeps the label's own colour.
    if (_quest == EQuest::Level) {
        return fmt::format("{} <color=#E05E20>{} {}</color>", term(LocalizeKey::Upgrade_Station),
                           term(LocalizeKey::Lvl), _restaurantsService->QuestMaxLevel());
    }
    if (_quest == EQuest::Coin) {
        return fmt::format("{} <color=white>{}</color> {}", term(LocalizeKey::Coin_Prefix),
                           _restaurantsService->QuestCurrencyAmount().ToString(), term(LocalizeKey::Coin_Suffix));
    }
    // With the quest met, the text depends on whether there is a restaurant to go to.
    return term(_levelService->NextLevelBaseData() ? LocalizeKey::Ready_To_Go : LocalizeKey::Unlock_Next_Update);
}

void RenovatePopUp::ShowQuestHint() {
    // Checked again because the quest may have been met, or the popup hidden, during the delay.
    if (_quest != EQuest::Done && IsActive()) {
        _levelQuestAnimation->Play(QUEST_TEXT_ANIMATION);
    }
}

void RenovatePopUp::ShowRewards() {
    // The amounts and the chest come from the current level's data, not from the next one's.
    const LevelBaseData& current = _levelService->CurrentLevelBaseData();
    _currentRestaurantIcon->SetSprite(current.IconSprite());
    _gemRewardCountLabel->SetText(std::to_string(current.RewardGemCount()));
    _chestRewardCountLabel->SetText(std::to_string(current.RewardChestCount()));
    _chestRewardImage->SetSprite(_chestService->GetChestSprite(current.RewardChestType()).closed);
}

void RenovatePopUp::ShowNextRestaurant() {
    const LevelBaseData* next = _levelService->NextLevelBaseData();
    // In the last restaurant next is null: the coming-soon parts replace the quest buttons, the
    // rewards and the next icon, and next must not be dereferenced.
    const bool hasNext = next != nullptr;
    _comingSoonCard->SetActive(!hasNext);
    _comingSoonButton->SetActive(!hasNext);
    _nextRestaurantIcon->SetActive(hasNext);
    _questButtons->SetActive(hasNext);
    _rewards->SetActive(hasNext);
    // Arms the hint for the next CheckQuests that finds an open quest. Without a next restaurant
    // there is nothing to hint at, so it stays off.
    _firstTime = hasNext;
    if (hasNext) {
        _nextRestaurantIcon->SetSprite(next->IconSprite());
    }
}

void RenovatePopUp::RefreshAdMarks() {
    // Both must hold for the marks to appear. Runs on show and again on OnAdAvailable, so the
    // marks follow an ad that arrives while the popup is open.
    const bool needsAd = _restaurantsService->NeedsRewardedAdToRenovate() && _advertiseService->HasExtraAd();
    _adMarks->SetActive(needsAd);
    _adMarks->Show(_advertiseService->IsAdAvailable());
    // Only x is chosen here; y is read back and kept as the layout has it.
    _completeTextTransform->SetAnchoredPosition(
        {needsAd ? COMPLETE_TEXT_RIGHT : COMPLETE_TEXT_MIDDLE, _completeTextTransform->AnchoredPosition().y});
}

void RenovatePopUp::OnCompleteClicked() {
    // The order of these tests matters. A missing next level is handled first, so the last
    // restaurant gives a toast whatever _quest says, and an open quest is handled before any ad
    // can be offered.
    if (!_levelService->NextLevelBaseData()) {
        ToastExtension::ShowLocalizedToast(*ToastNotification(), LocalizeKey::Unlock_Next_Update);
    } else if (_quest != EQuest::Done) {
        _audioEffect->PlayEffect(AudioKey::DisableNoCoin);
        _levelQuestAnimation->Play(QUEST_TEXT_ANIMATION);
    } else if (_levelService->ActiveLevelIndex() == 0) {
        Renovate();
        // The index is the literal 0 because listeners to Renovate may already have changed the
        // active level.
        AnalyticExtension::CustomEvent(*_analytic, AnalyticKeys::CreateKey(AnalyticKeys::RENOV_COMPLETE_TAP, 0));
    } else if (_advertiseService->HasRewardedAdOnRenovate() && _advertiseService->HasExtraAd()) {
        RenovateAfterAd();
    } else {
        Renovate();
    }
}

// The tap is reported whether or not an ad is ready. Without one the player gets a toast and no
// renovation; with one, Renovate waits for OnAdDone.
void RenovatePopUp::RenovateAfterAd() {
    ReportAdStep(AnalyticKeys::LVL_COMPLETE_AD_TAP);
    if (_advertiseService->IsAdAvailable()) {
        _advertiseService->ShowAd({this, &RenovatePopUp::OnAdDone}, AnalyticKeys::RENOV_COMPLETE_TAP);
    } else {
        ReportAdStep(AnalyticKeys::LVL_COMPLETE_NO_AD_TAP);
        ToastExtension::ShowLocalizedToast(*ToastNotification(), LocalizeKey::Ad_Not_Available);
    }
}

void RenovatePopUp::OnAdDone(bool giveReward) {
    // An ad that ends without a reward is only reported, and the popup's quest state stays
    // unchanged, so the player can tap again.
    if (!giveReward) {
        ReportAdStep(AnalyticKeys::LVL_COMPLETE_AD_FAIL_TAP);
        return;
    }
    ReportAdStep(AnalyticKeys::LVL_COMPLETE_AD_DONE);
    // Read before Renovate, whose listeners may change the active level, so the event names the
    // level that was finished.
    const int finishedLevel = _levelService->ActiveLevelIndex();
    Renovate();
    AnalyticExtension::CustomEvent(*_analytic, AnalyticKeys::CreateKey(AnalyticKeys::RV_FINISH, finishedLevel),
                                   AnalyticKeys::RV_REASON_PARAM, AnalyticKeys::RENOVATE_PARAM);
}

void RenovatePopUp::Report(std::string_view key) const {
    AnalyticExtension::CustomEvent(*_analytic, AnalyticKeys::CreateKey(key, _levelService->ActiveLevelIndex()));
}

void RenovatePopUp::ReportAdStep(std::string_view eventName) const {
    // Sends the level counted from 1, so index 0 is reported as 1. Report puts the index counted
    // from 0 into the key instead.
    AnalyticExtension::CustomEvent(*_analytic, eventName, "lvl", _levelService->ActiveLevelIndex() + 1);
}

} // namespace Pellory
