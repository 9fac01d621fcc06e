/*
 * Shows one hero slot of the HUD and answers taps on it. Refresh reads the slot's state from the
 * hero service, keeps it in _state and sets the icon and panels from it; most of the events lead
 * there. Between refreshes, UpdateTask moves the timer and notices when a hero's time runs out,
 * still using the kept state. Services and sprites must be in place before the handlers are
 * registered, because these use them without checks.
 */
#include "game/ui/hud/hero_slot.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/core/resource/i_sprite_database.h"
#include "framework/core/task/i_update_task.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/chest/hero_chest_cart_base_data.h"
#include "game/data/common/event_extension.h"
#include "game/data/common/ui_extension.h"
#include "game/data/config/retaurant_configuration.h"
#include "game/data/keys/analytic_keys.h"
#include "game/data/keys/localize_key.h"
#include "game/data/keys/sprite_collection_key.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_restaurants_service.h"
#include "game/ui/cards/select_hero_screen.h"

namespace Pellory {

void HeroSlot::Configure(const JsonView& settings) {
    settings.Read("slotIndex", _slotIndex);
    _heroIconImage = Part<Image>("heroIcon");
    _heroTimeFillerImage = Part<Image>("timer/fill");
    _heroSelectButton = Part<Button>("heroSelectButton");
    _timerFillerObject = Part("timer");
    _canSelectHeroBadge = Part("badge");
    _lockPanel = Part("lockPanel");
    _unlockWithGemPanel = Part("unlockWithGemPanel");
    _unlockWithAdPanel = Part("unlockWithAdPanel");
    _warningPanel = Part("warningPanel");
    _needsStaff = Part("needsStaff");
    _needsChefLabel = Part("needsStaff/chef");
    _needsWaiterLabel = Part("needsStaff/staff");
    _unlockAnimation = Part<Animation>();
}

void HeroSlot::Initialization(IServiceProvider& services) {
    services.SetProperties(_heroService, _screenStack, _levelService, _toast, _localize, _analytic, _restaurantsService,
                           _chestService);
    const auto& sprites = services.GetRequiredService<ISpriteDatabase>();
    // Looked up once and kept, because ShowVacant needs one of them on each update without an
    // active hero.
    _addHeroSprite = sprites.GetPersistSprite(SpriteCollectionKey::AddHero);
    _heroNotUnlockedSprite = sprites.GetPersistSprite(SpriteCollectionKey::HeroNotUnlocked);
    RefreshBadge();
    _heroSelectButton->Clicked.Add({this, &HeroSlot::OnSelectClicked});

    IEvent& event = services.GetRequiredService<IEvent>();
    // Accepts any payload, so a single handler fits all the events that call for a full refresh.
    const auto refresh = [this](auto... /*payload*/) { Refresh(); };
    ListenToEvent<EEventType::OnHeroAsigned>(event, {this, refresh});
    ListenToEvent<EEventType::OnHeroUnasigned>(event, {this, refresh});
    ListenToEvent<EEventType::OnLoadLevelDone>(event, {this, refresh});
    ListenToEvent<EEventType::OnChefAdded>(event, {this, refresh});
    ListenToEvent<EEventType::OnWaiterAdded>(event, {this, refresh});
    ListenToEvent<EEventType::OnHeroSlotsChanged>(event, {this, refresh});
    ListenToEvent<EEventType::OnCardsChanged>(event, {this, &HeroSlot::RefreshBadge});
    ListenToEvent<EEventType::OnScreenClosed>(event, {this, &HeroSlot::OnScreenClosed});
    ListenToEvent<EEventType::OnHeroSlotUnlocked>(event, {this, &HeroSlot::OnHeroSlotUnlocked});
    ListenToEvent<EEventType::OnPlayUnlockedHeroSlotsAnimation>(event, {this, &HeroSlot::PlayUnlockAnimation});
    services.GetRequiredService<IUpdateTask>().RegisterUpdateTask({this, &HeroSlot::UpdateTask});
}

// Gives the object of the select button, not that of the icon image.
SceneObject& HeroSlot::HeroIconObject() const {
    return _heroSelectButton->Object();
}

EHeroSlotState HeroSlot::State() const {
    return _heroService->GetHeroSlotState(_slotIndex, _restaurantsService->HeroableCount()).State();
}

void HeroSlot::Refresh() {
    _state = State();
    // Must come before ShowRemainingTime, which turns the badge off for an active hero; the other
    // way round, the badge could light up over a busy slot.
    RefreshBadge();
    _heroSelectButton->SetActive(_state != EHeroSlotState::Hidden);
    // The timer is asked only for a usable slot. If it finds no active hero, the slot is drawn as
    // vacant, just like one in any other state.
    if (_state == EHeroSlotState::ReadyToUse && ShowRemainingTime()) {
        _heroIconImage->SetSprite(_chestService->GetSpriteIcon(_heroService->GetActiveHeroName(_slotIndex)));
        _heroIconImage->SetGreyscale(false);
    } else {
        ShowVacant();
    }
    _lockPanel->SetActive(_state == EHeroSlotState::LevelNotEnough);
    _unlockWithGemPanel->SetActive(_state == EHeroSlotState::UnlockWithGem);
    _unlockWithAdPanel->SetActive(_state == EHeroSlotState::UnlockWithAd);
    const bool lacksStaff = _state == EHeroSlotState::ReadyButNotEnoughChef;
    _warningPanel->SetActive(lacksStaff);
    _needsStaff->SetActive(lacksStaff);
    if (lacksStaff) {
        // Exactly one of the two labels shows, so the player is told of one kind of staff at a
        // time.
        const bool needsChef = NeedsChef();
        _needsChefLabel->SetActive(needsChef);
        _needsWaiterLabel->SetActive(!needsChef);
    }
}

void HeroSlot::RefreshBadge() {
    const auto isReady = [this](const std::string& hero) {
        return _heroService->GetHeroState(hero).state == EHeroState::Ready;
    };
    // Uses the kept state and ignores a hero already at work in this slot; ShowRemainingTime hides
    // the badge again on the next update.
    _canSelectHeroBadge->SetActive(_state == EHeroSlotState::ReadyToUse &&
                                   std::ranges::any_of(_heroService->OwnedHeroes(), isReady));
}

void HeroSlot::ShowVacant() {
    // A slot that is paid for is open, even while it waits for the staff to carry its hero: it shows no padlock.
    const bool isBought = _state == EHeroSlotState::ReadyToUse || _state == EHeroSlotState::ReadyButNotEnoughChef;
    const bool canAdd = isBought && _heroService->CanAddHero();
    _heroIconImage->SetSprite(canAdd ? _addHeroSprite : _heroNotUnlockedSprite);
    // Set on each call, so the grey goes away once the staff is there.
    _heroIconImage->SetGreyscale(_state == EHeroSlotState::ReadyButNotEnoughChef);
    _heroTimeFillerImage->SetFillAmount(0.0f);
}

// Returns whether a hero is active in this slot, and draws the timer only if so. An empty name, a
// hero that is not active or a missing card gives false and changes nothing, which leaves the
// drawing to the caller.
bool HeroSlot::ShowRemainingTime() {
    const std::string& hero = _heroService->GetActiveHeroName(_slotIndex);
    if (hero.empty()) {
        return false;
    }
    const HeroStatus status = _heroService->GetHeroState(hero);
    const HeroChestCartBaseData* card = _chestService->GetHeroBaseData(hero);
    if (status.state != EHeroState::Active || !card) {
        return false;
    }
    // The fill is the share of time left: 30 seconds of 120 give 0.25. ActiveTime() therefore has
    // to be in seconds.
    _heroTimeFillerImage->SetFillAmount(static_cast<float>(status.remaining.TotalSeconds() / card->ActiveTime()));
    _canSelectHeroBadge->SetActive(false);
    return true;
}

void HeroSlot::UpdateTask() {
    const bool isHeroActive = ShowRemainingTime();
    if (!isHeroActive) {
        // Only the update on which the hero stops being active restores the badge, so the owned
        // heroes are not searched each time.
        if (_wasHeroActive) {
            RefreshBadge();
        }
        ShowVacant();
    }
    _wasHeroActive = isHeroActive;
}

void HeroSlot::OnScreenClosed(std::string_view screenName) {
    if (screenName == SelectHeroScreen::SCREEN_NAME) {
        // Comes before the animation, so that it plays over panels that already show the new
        // state.
        Refresh();
        PlayUnlockAnimation(_slotIndexToPlayAnimation);
    }
}

void HeroSlot::PlayUnlockAnimation(int slotIndex) {
    if (slotIndex == _slotIndex) {
        // Clears the pending index, so closing the hero screen again does not replay the
        // animation. No slot counted from zero matches -1.
        _slotIndexToPlayAnimation = -1;
        _unlockAnimation->Play();
    }
}

void HeroSlot::OnSelectClicked() {
    // Read afresh and not taken from _state, so the screen and the report both get the state at
    // the moment of the tap.
    const EHeroSlotState state = State();
    switch (state) {
        case EHeroSlotState::ReadyToUse:
        case EHeroSlotState::UnlockWithAd:
        case EHeroSlotState::UnlockWithGem:
            if (auto* screen = _screenStack->ShowScreen<SelectHeroScreen>(
                    SelectHeroScreen::SCREEN_NAME, ECanvasType::ScreenCanvas, EPreviousScreenAct::None)) {
                screen->SetData(_slotIndex, state);
            }
            break;
        case EHeroSlotState::LevelNotEnough:
            ExplainLock();
            break;
        case EHeroSlotState::ReadyButNotEnoughChef:
            ToastExtension::ShowLocalizedToast(*_toast,
                                               NeedsChef() ? LocalizeKey::AddMoreChef : LocalizeKey::AddMoreWaiter);
            break;
        case EHeroSlotState::Hidden:
            break;
    }
    // Runs for every state, so taps that only bring up a toast are counted too. The position is
    // sent counting from one.
    AnalyticExtension::CustomEvent(*_analytic, AnalyticKeys::HERO_HUD_ICON, AnalyticKeys::POSITION,
                                   std::to_string(_slotIndex + 1), AnalyticKeys::STATE, EnumName(state));
}

void HeroSlot::ExplainLock() const {
    // The first slot gets a fixed message, without a level number.
    if (_slotIndex == 0) {
        ToastExtension::ShowLocalizedToast(*_toast, LocalizeKey::Unlock_Next_Level);
        return;
    }
    const int levelIndex =
        _slotIndex == 1 ? _heroService->SecondSlotMinLevelIndex() : _heroService->ThirdSlotMinLevelIndex();
    _toast->ShowToast(
        ReplaceAll(_localize->GetTermTranslation(LocalizeKey::UnlockLevelX), "{Value}", std::to_string(levelIndex + 1)),
        ToastExtension::TOAST_SECONDS);
}

bool HeroSlot::NeedsChef() const {
    const RetaurantConfiguration* level = _levelService->CurrentLevelConfigurationData();
    // Without a level configuration the answer is false, so the label and the toast both ask for a
    // waiter.
    return level && level->HaveChef();
}

} // namespace Pellory
