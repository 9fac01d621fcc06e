/*
 * Runs a chest from landing to closing as a chain of routines driven by taps. SetData grants and
 * deals the cards, then ActivateButton waits for the chest to land and shows the tap hint. A tap
 * then starts PlayCartAnimation, which reveals the card at _cartShow; after the last one it goes
 * on to ShowAllCart, which lays out the cards and sets _claiming, so that the next tap closes the
 * screen. The hint label doubles as the input gate, since RespondsToPointer goes by whether it is
 * active.
 */
#include "game/ui/cards/chest_screen.h"

#include "engine/animation/animation.h"
#include "engine/animation/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/data/common/event_extension.h"
#include "game/data/config/retaurant_configuration.h"
#include "game/data/keys/audio_key.h"
#include "game/data/keys/localize_key.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_decoration_service.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_reward_service.h"

namespace Pellory {
namespace {

constexpr float LANDING_SECONDS = 0.7f;
constexpr float LID_SECONDS = 0.15f;
constexpr float REVEAL_SECONDS = 0.7f;
constexpr float LAST_CARD_SECONDS = 1.3f;
constexpr float LAYOUT_STEP_SECONDS = 0.15f;
constexpr float RISE_SECONDS = 0.3f;
constexpr float SETTLE_SECONDS = 0.2f;
constexpr Vector2 SETTLE_LIFT{0, 50};

} // namespace

void ChestScreen::Configure(const JsonView& /*settings*/) {
    _openChestImage = Part<Image>("openChest");
    _closeChestImage = Part<Image>("closedChest");
    _chestAnimation = Part<Animation>("stage");
    _cardPoint = Part("cardPoint");
    _cardsPoint = PartsIn("cardsPoint");
    _chestCarts = PartsIn<ChestCart>("cards");
    _cardNameLabel = Part<Label>("cardNameLabel");
    _tapToOpenLabel = Part<Label>("tapToOpenLabel");
    _cardPlaceLabel = Part<Label>("cardPlaceLabel");
}

void ChestScreen::InjectProperties(IServiceProvider& services) {
    services.SetProperties(_chestService, _decorationService, _heroService, _audioEffect, _event, _currencyService,
                           _rewardService, _localize, _levelService);
}

void ChestScreen::SetData(EChestType chestType, Action<> onClose) {
    BroadcastEvent<EEventType::OnScreenOpened>(*_event, SCREEN_NAME);
    // With the hint off, taps are ignored until ActivateButton turns it on again.
    _tapToOpenLabel->SetActive(false);
    _onChestClosed = std::move(onClose);
    _cartShow = 0;

    const ChestSprites sprites = _chestService->GetChestSprite(chestType);
    _openChestImage->SetSprite(sprites.open);
    _closeChestImage->SetSprite(sprites.closed);
    DealCards(chestType);
    // Has to follow DealCards: a chest that yields no cards has nothing to reveal, so its first
    // tap closes the screen.
    _claiming = _chestCartData.empty();

    _audioEffect->PlayEffect(_chestService->GetChestSoundName(chestType));
    _chestAnimation->Play("FallChestAnimation");
    StartRoutine(ActivateButton());
}

void ChestScreen::OnShow(Action<> onClose, bool showAnimation) {
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);
    // An empty list means there is no dealt chest to resume, and while claiming the hint is
    // already on.
    if (_chestCartData.empty() || _claiming) {
        return;
    }
    // Back from under another screen. Showing has stopped the routine that would have brought the tap hint.
    if (_cartShow < _chestCartData.size()) {
        ShowTapHint();
    } else {
        StartRoutine(ShowAllCart());
    }
}

void ChestScreen::OnClose(float delay) {
    // PlayCartAnimation keeps a reference into _chestCartData across its waits, so the routines
    // stop before the list is cleared.
    StopAllRoutines();
    _chestCartData.clear();
    _tapToOpenLabel->SetActive(false);
    // Taken out first: the callback may open the next chest, which brings a callback of its own.
    const Action<> onChestClosed = std::exchange(_onChestClosed, nullptr);
    BroadcastEvent<EEventType::OnCardsChanged>(*_event);
    BaseScreenItem::OnClose(delay);
    onChestClosed();
    BroadcastEvent<EEventType::OnScreenClosed>(*_event, SCREEN_NAME);
}

void ChestScreen::OnPointerClick(const PointerEvent& /*event*/) {
    if (!RespondsToPointer()) {
        return;
    }
    // Shuts the gate at once, so a second tap cannot start another reveal while this one runs.
    _tapToOpenLabel->SetActive(false);
    if (_claiming) {
        CloseSelf();
    } else {
        StartRoutine(PlayCartAnimation());
    }
}

void ChestScreen::DealCards(EChestType chestType) {
    _chestCartData.clear();
    for (const ChestCardData& slot : _chestService->GetChestCards(chestType)) {
        const ChestCardBaseData* card = _rewardService->GetRandomCart(slot);
        if (!card) {
            continue;
        }
        // Granting comes before the check for a free view. With 5 views and 7 cards, all 7 are
        // granted and the first 5 are revealed.
        const bool isNew = Grant(*card, slot.DataCount());
        if (_chestCartData.size() < _chestCarts.size()) {
            _chestCartData.push_back({card, slot.DataCount(), isNew, {}});
        }
    }
    // With only the points in use switched on, their grid centres any number of cards.
    for (std::size_t i = 0; i < _cardsPoint.size(); ++i) {
        _cardsPoint[i]->SetActive(i < _chestCartData.size());
    }
}

bool ChestScreen::Grant(const ChestCardBaseData& card, int count) {
    if (card.AsHero()) {
        return _heroService->AddCart(card.CartName(), count);
    }
    // Gems go to the currency and are reported as not new, so they never carry the new mark.
    if (card.CartName() == GEM_CURRENCY_ID) {
        _currencyService->AddGem(count);
        return false;
    }
    return _decorationService->AddCart(card.CartName(), count);
}

void ChestScreen::HideCards() {
    for (ChestCart* view : _chestCarts) {
        // A move still under way would pull the card off the position set below and those set
        // later by the reveal or the layout.
        Tween::Cancel(view->Object());
        view->SetActivation(false);
        view->Object().SetLocalPosition({0, 0});
    }
    _cardNameLabel->SetActive(false);
    _cardPlaceLabel->SetActive(false);
}

void ChestScreen::PopUp(ChestCart& view, const SceneObject& point) {
    view.Object().SetLocalScale(point.LocalScale());
    view.SetActivation(true);
    view.Object().GetBehaviour<Animation>()->Play();
}

void ChestScreen::ShowTapHint() {
    // An empty chest also has _cartShow at 0 but is already claiming, so it gets the continue
    // text.
    const bool isClosed = _cartShow == 0 && !_claiming;
    _tapToOpenLabel->SetText(
        _localize->GetTermTranslation(isClosed ? LocalizeKey::Tap_To_Open : LocalizeKey::TapToContinue));
    _tapToOpenLabel->SetActive(true);
}

void ChestScreen::ShowWhereTheCardWent(const GrantedCard& granted) {
    if (!granted.isNew || granted.card->AsHero()) {
        return;
    }
    const RetaurantConfiguration* restaurant = _levelService->CurrentLevelConfigurationData();
    const bool isShown = restaurant && restaurant->HasDecoration();
    _cardPlaceLabel->SetText(_localize->GetTermTranslation(isShown ? LocalizeKey::Decoration_InCards
                                                                   : LocalizeKey::Decoration_InCardsLater));
    _cardPlaceLabel->SetActive(true);
}

Routine ChestScreen::ActivateButton() {
    HideCards();
    co_await WaitForSeconds(LANDING_SECONDS);
    ShowTapHint();
}

Routine ChestScreen::PlayCartAnimation() {
    co_await WaitForEndOfFrame();
    HideCards();
    _chestAnimation->Play(_cartShow == 0 ? "OpenChestAnimation" : "OpenChestAnimation2");
    co_await WaitForSeconds(LID_SECONDS);

    // One index serves both lists, since DealCards never keeps more cards than there are views.
    const GrantedCard& granted = _chestCartData[_cartShow];
    ChestCart& view = *_chestCarts[_cartShow];
    view.SetData(granted);
    PopUp(view, *_cardPoint);
    Tween::Move(view.Object(), _cardPoint->Position(), RISE_SECONDS);
    // Waits out the rise, then lifts the card by 50. The moves end after 0.3 + 0.2 = 0.5 s, before
    // the 0.7 s wait is over.
    Tween::Move(view.Object(), _cardPoint->Position() + SETTLE_LIFT, SETTLE_SECONDS,
                {.delay = RISE_SECONDS, .onComplete = {}});
    co_await WaitForSeconds(REVEAL_SECONDS);

    _cardNameLabel->SetText(_localize->GetTermTranslation(granted.card->LocalizeNameKey()));
    _cardNameLabel->SetActive(true);
    ShowWhereTheCardWent(granted);
    _audioEffect->PlayEffect(AudioKey::CardsShowScreen);
    // Counted only after the reveal, so one cut short is repeated by the next tap. With 3 cards,
    // the counts 1 and 2 bring the hint back and 3 goes on to the layout.
    if (++_cartShow < _chestCartData.size()) {
        ShowTapHint();
        co_return;
    }
    co_await WaitForSeconds(LAST_CARD_SECONDS);
    co_await ShowAllCart();
    _audioEffect->PlayEffect(AudioKey::CardShowEnd);
}

Routine ChestScreen::ShowAllCart() {
    HideCards();
    // The points' positions are read below, and DealCards may have changed which of them are
    // active.
    RectTransform::Of(Object()).RefreshLayout();
    for (std::size_t i = 0; i < _cartShow; ++i) {
        _chestCarts[i]->Object().SetPosition(_cardsPoint.at(i)->Position());
        PopUp(*_chestCarts[i], *_cardsPoint[i]);
        co_await WaitForSeconds(LAYOUT_STEP_SECONDS);
    }
    // Set only once all cards are out, so a layout interrupted halfway is started again by OnShow.
    _claiming = true;
    ShowTapHint();
}

} // namespace Pellory
