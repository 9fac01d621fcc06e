/*
 * Fills a collection tile for a hero or a decoration and opens the upgrade screen when an owned
 * one is tapped. CardProgress hides which of the two services holds the card's level and count.
 * Initialize has to come before SetData, which uses both services, and SetData before a tap, which
 * reads the card stored there.
 */
#include "game/ui/cards/hero_card.h"

#include "game/data/chest/chest_card_base_data.h"
#include "game/services/abstraction/i_decoration_service.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/ui/cards/card_figures.h"
#include "game/ui/cards/power_up_cart_screen.h"

namespace Pellory {

void HeroCard::Configure(const JsonView& /*settings*/) {
    _cardCountLabel = Part<Label>("cardCountLabel");
    _level = Part<Label>("levelLabel");
    _cartButton = Part<Button>();
    _image = Part<Image>("picture");
    _cartFillImage = Part<Image>("fill");
    _background = Part<Image>("background");
    _upgradeBadge = Part("upgradeBadge");
    _progress = Part("progress");
    _padlock = Part("padlock");
}

void HeroCard::Initialize(IServiceProvider& serviceProvider) {
    serviceProvider.SetProperties(_decorationService, _heroService, _screens);
    _cartButton->Clicked.Add({this, &HeroCard::OnCartButtonCliced});
}

void HeroCard::SetData(const ChestCardBaseData& powerupCardData) {
    const auto progress = CardProgress::Of(powerupCardData, *_heroService, *_decorationService);
    // Kept as a pointer for the tap, so the card data has to outlive its use by this tile.
    _powerupCardData = &powerupCardData;
    _cardCount = progress.count;
    Object().SetName(powerupCardData.CartName());
    _level->SetText(std::to_string(progress.level));
    _background->SetSprite(powerupCardData.CardBackgroundSprite());
    _image->SetSprite(powerupCardData.PowerUpSprite());
    _cardCountLabel->SetText(progress.Text());
    _cartFillImage->SetFillAmount(progress.Fill());
    _upgradeBadge->SetActive(progress.HasEnoughCards());
}

// Sets every part both ways, because a pooled tile comes back with whatever state its last use
// left.
void HeroCard::SetLocked(bool isLocked) {
    _image->SetGreyscale(isLocked);
    _background->SetGreyscale(isLocked);
    _progress->SetActive(!isLocked);
    _padlock->SetActive(isLocked);
}

void HeroCard::OnCartButtonCliced() {
    // SetLocked leaves the button alone, so this check is what keeps an unowned card from opening.
    if (!CardProgress::Of(*_powerupCardData, *_heroService, *_decorationService).IsOwned()) {
        return;
    }
    if (auto* screen = _screens->ShowScreen<PowerUpCartScreen>(PowerUpCartScreen::SCREEN_NAME,
                                                               ECanvasType::ScreenCanvas, EPreviousScreenAct::None)) {
        StartRoutine(screen->SetData(*_powerupCardData, _cardCount, false));
    }
}

} // namespace Pellory
