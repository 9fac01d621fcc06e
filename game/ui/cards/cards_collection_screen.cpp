/*
 * Lists hero or decoration cards in two groups, owned and locked, under a pair of tabs. Showing
 * the screen and clicking a tab lead to the same two tab methods, which remember the tab, set the
 * badges and have LoadCarts rebuild the tiles from the pool. Badges and grouping both rest on
 * CardProgress, worked out anew each time. The remembered tab lasts until the close button resets
 * it.
 */
#include "game/ui/cards/cards_collection_screen.h"

#include <algorithm>

#include "game/data/config/retaurant_configuration.h"
#include "game/data/keys/audio_key.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_decoration_service.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/ui/cards/card_figures.h"
#include "game/ui/widgets/tab_controller.h"

namespace Pellory {
namespace {

constexpr int HERO_TAB = 0;
constexpr int DECORATION_TAB = 1;

} // namespace

void CardsCollectionScreen::Configure(const JsonView& /*settings*/) {
    _tabConteroller = Part<TabController>("tabs");
    _decorationTab = Part("decorationTab");
    _closeButton = Part<Button>("closeButton");
    _list = Part<ScrollView>("scroll");
    _lockRoot = Part("lockRoot");
    _lockHeading = Part("lockHeading");
    _unlockRoot = Part("unlockRoot");
    _unlockHeading = Part("unlockHeading");
    _canUpgradeHeroBadge = Part("heroTab/badge");
    _canUpgradeDecorationBadge = Part("decorationTab/badge");
}

void CardsCollectionScreen::InjectProperties(IServiceProvider& services) {
    services.SetProperties(_chestService, _decorationService, _audioEffect, _heroService, _pool, _levelService);
}

void CardsCollectionScreen::OnInitialized() {
    BaseScreenItem::OnInitialized();
    _tabConteroller->Initialization({this, &CardsCollectionScreen::OnTabClicked});
    _closeButton->Clicked.Add({this, &CardsCollectionScreen::OnCloseButtonCliked});
}

void CardsCollectionScreen::OnShow(Action<> onClose, bool showAnimation) {
    // Read before the base call shows the screen, after which a fresh opening could no longer be
    // told from a return.
    const bool wasAway = !IsActive();
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);
    _audioEffect->PlayEffect(AudioKey::PopupOpen);

    const RetaurantConfiguration* restaurant = _levelService->CurrentLevelConfigurationData();
    const bool hasDecorations = restaurant && restaurant->HasDecoration();
    _decorationTab->SetActive(hasDecorations);
    // Without decorations the heroes are shown even if the other tab was open last, and
    // OnHeroTabClicked then corrects the remembered tab too.
    if (_isHeroTab || !hasDecorations) {
        OnHeroTabClicked();
    } else {
        OnDecorationTabClicked();
    }
    // Coming back from a card's details, the player keeps their place.
    if (wasAway) {
        _list->ScrollToStart();
    }
}

void CardsCollectionScreen::OnTabClicked(int tabIndex) {
    tabIndex == HERO_TAB ? OnHeroTabClicked() : OnDecorationTabClicked();
    // Scrolling sits here and not in the tab methods, because OnShow calls those as well and must
    // be able to keep the player's place.
    _list->ScrollToStart();
}

void CardsCollectionScreen::OnHeroTabClicked() {
    _isHeroTab = true;
    _tabConteroller->ActiveTab(HERO_TAB);
    // The open tab shows no badge, as its cards are in view, so just the other kind is checked.
    _canUpgradeHeroBadge->SetActive(false);
    _canUpgradeDecorationBadge->SetActive(CanLevelAny(_chestService->DecorationCardData()));
    _audioEffect->PlayEffect(AudioKey::Click);
    LoadCarts(_chestService->HeroCardData());
}

void CardsCollectionScreen::OnDecorationTabClicked() {
    _isHeroTab = false;
    _tabConteroller->ActiveTab(DECORATION_TAB);
    _canUpgradeHeroBadge->SetActive(CanLevelAny(_chestService->HeroCardData()));
    _canUpgradeDecorationBadge->SetActive(false);
    _audioEffect->PlayEffect(AudioKey::Click);
    LoadCarts(_chestService->DecorationCardData());
}

void CardsCollectionScreen::OnCloseButtonCliked() {
    _audioEffect->PlayEffect(AudioKey::CloseScreen);
    // The next opening starts on the heroes again.
    _isHeroTab = true;
    CloseSelf();
}

// Works for any range whose elements bind to a ChestCardBaseData reference, so one body serves
// both kinds of card. It stops at the first card that can be levelled; cards not owned do not
// count.
template <class Cards>
bool CardsCollectionScreen::CanLevelAny(const Cards& cards) const {
    return std::ranges::any_of(cards, [this](const ChestCardBaseData& card) {
        return CardProgress::Of(card, *_heroService, *_decorationService).HasEnoughCards();
    });
}

template <class Cards>
void CardsCollectionScreen::LoadCarts(const Cards& cards) {
    // The old tiles go back to the pool first, or they would stand beside the new ones and count
    // for the headings below.
    _lastItems.Clear(*_pool);
    for (const ChestCardBaseData& card : cards) {
        const bool isOwned = CardProgress::Of(card, *_heroService, *_decorationService).IsOwned();
        HeroCard& tile = _lastItems.Add(*_pool, isOwned ? *_unlockRoot : *_lockRoot);
        tile.SetData(card);
        tile.SetLocked(!isOwned);
    }
    // Has to follow the loop, since a heading shows when its group received at least one tile.
    _unlockHeading->SetActive(_unlockRoot->ChildCount() > 0);
    _lockHeading->SetActive(_lockRoot->ChildCount() > 0);
}

} // namespace Pellory
