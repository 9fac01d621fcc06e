/*
 * Shows a card's level, effect and upgrade price, and carries out the upgrade. SetData is a
 * routine that reads the card's figures into _progress, _effect and _gemCost, fills most of the
 * screen at once, and brings in the effect values, level and button state after short waits. An
 * upgrade pays, raises the level through the hero or decoration service and runs SetData again
 * with longer waits, so that the new numbers appear in step with the animation. SetData has to run
 * before the upgrade button is used, because the click handler relies on those figures.
 */
#include "game/ui/cards/power_up_cart_screen.h"

#include <fmt/core.h>

#include "engine/animation/animation.h"
#include "engine/animation/tween.h"
#include "game/data/chest/hero_chest_cart_base_data.h"
#include "game/data/common/powerup_effect_extension.h"
#include "game/data/common/ui_extension.h"
#include "game/data/keys/audio_key.h"
#include "game/data/keys/localize_key.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_decoration_service.h"
#include "game/services/abstraction/i_hero_service.h"

namespace Pellory {
namespace {

constexpr float NO_DELAY = 0.01f;
constexpr float EFFECT_DELAY = 0.3f;
constexpr float LEVEL_DELAY = 0.7f;
constexpr float PULSE_SCALE = 1.8f;
constexpr float PULSE_GROW_SECONDS = 0.2f;
constexpr float PULSE_SHRINK_SECONDS = 0.1f;

} // namespace

void PowerUpCartScreen::Configure(const JsonView& /*settings*/) {
    _closeButton = Part<Button>("closeButton");
    _nameLabel = Part<Label>("nameLabel");
    _descriptionLabel = Part<Label>("descriptionLabel");
    _rarityLabel = Part<Label>("rarityLabel");
    _levelLabel = Part<Label>("levelLabel");
    _activeTimeLabel = Part<Label>("activeTimeLabel");
    _efectLabel = Part<Label>("effectLabel");
    _lastPercentLabel = Part<Label>("lastPercentLabel");
    _newPercentLabel = Part<Label>("newPercentLabel");
    _cardsCountLabel = Part<Label>("cardCountLabel");
    _upgradePriceLabel = Part<Label>("upgradeButton/price/label");
    _upgradeButton = Part<Button>("upgradeButton");
    _cardsCountFill = Part<Image>("fill");
    _cartImage = Part<Image>("picture");
    _cartBackground = Part<Image>("background");
    _effectImage = Part<Image>("effectImage");
    _upgradeAnimation = Part<Animation>("card");
}

void PowerUpCartScreen::InjectProperties(IServiceProvider& services) {
    services.SetProperties(_powerUpService, _currencyService, _audioEffect, _heroService, _localize);
}

void PowerUpCartScreen::OnInitialized() {
    BaseScreenItem::OnInitialized();
    _closeButton->Clicked.Add({this, &PowerUpCartScreen::CloseScreen});
    _upgradeButton->Clicked.Add({this, &PowerUpCartScreen::OnUpgradeButtonClicked});
}

Routine PowerUpCartScreen::SetData(const ChestCardBaseData& powerupCardData, int cardCount, bool withDelay) {
    _audioEffect->PlayEffect(AudioKey::PopupOpen);
    ReadCard(powerupCardData, cardCount);
    ShowCard();
    if (!withDelay) {
        // Closing in the middle of a level-up leaves its flourish where it was.
        _upgradeAnimation->Sample(_upgradeAnimation->DefaultClip(), 0);
    }

    // After an upgrade the effect values change at 0.3 s and the level at 0.3 + 0.7 = 1.0 s;
    // otherwise it is all done after about 0.02 s.
    co_await WaitForSeconds(withDelay ? EFFECT_DELAY : NO_DELAY);
    _lastPercentLabel->SetText(EffectAmountText(_effect.kind, _effect.now));
    _newPercentLabel->SetText(EffectAmountText(_effect.kind, _effect.next));

    co_await WaitForSeconds(withDelay ? LEVEL_DELAY : NO_DELAY);
    _levelLabel->SetText(std::to_string(_progress.level));
    // The button keeps its earlier state until here, and the click handler checks both conditions
    // itself.
    _upgradeButton->SetInteractable(_currencyService->HaveGem(_gemCost) && _progress.HasEnoughCards());
}

void PowerUpCartScreen::ReadCard(const ChestCardBaseData& card, int cardCount) {
    const std::string& name = card.CartName();
    _powerupCardData = &card;
    _progress = CardProgress::Of(card, *_heroService, *_powerUpService);
    // The caller's count replaces the one just looked up; level and cost stay as read.
    _progress.count = cardCount;
    if (card.AsHero()) {
        _effect = {_heroService->GetPowerupEffect(name), _heroService->GetPowerupEffectSprite(name),
                   _heroService->HasPowerupAffectAll(name), _heroService->GetHeroFactor(name),
                   _heroService->GetHeroNextLevelFactor(name)};
        _gemCost = _heroService->UpgradeHeroGemCost(_progress.level);
    } else {
        // The false is affectsAll, which is asked for heroes only.
        _effect = {_powerUpService->GetPowerupEffect(name), _powerUpService->GetPowerupEffectSprite(name), false,
                   _powerUpService->CalculateDecorationEffect(name), _powerUpService->GetPowerUpNextEffect(name)};
        _gemCost = _powerUpService->UpgradeHeroGemCost(_progress.level);
    }
}

// Leaves out the level, effect values and button, which would otherwise change before the
// animation reaches them.
void PowerUpCartScreen::ShowCard() {
    const ChestCardBaseData& card = *_powerupCardData;
    _cartImage->SetSprite(card.PowerUpSprite());
    _cartBackground->SetSprite(card.CardBackgroundSprite());
    _nameLabel->SetText(_localize->GetTermTranslation(card.LocalizeNameKey()));
    _descriptionLabel->SetText(_localize->GetTermTranslation(card.LocalizeDescriptionKey()));
    _rarityLabel->SetText(_localize->GetTermTranslation(LocalizeKey::ChestCardRarityName(card.Rarity())));
    _activeTimeLabel->SetText(ActiveTimeText());
    _effectImage->SetSprite(_effect.sprite);
    _efectLabel->SetText(ILocalizeExtension::GetHeroEffectTerm(*_localize, _effect.kind, _effect.affectsAll));
    _cardsCountFill->SetFillAmount(_progress.Fill());
    _cardsCountLabel->SetText(_progress.Text());
    _upgradePriceLabel->SetText(std::to_string(_gemCost));
}

std::string PowerUpCartScreen::ActiveTimeText() const {
    const HeroChestCartBaseData* hero = _powerupCardData->AsHero();
    // Decorations and heroes without a positive active time leave the label blank.
    if (!hero || hero->ActiveTime() <= 0) {
        return {};
    }
    // An active time of 120 gives the number 2 between the two translated terms.
    return fmt::format("{} {} {}", _localize->GetTermTranslation(LocalizeKey::Active_For), hero->ActiveTime() / 60,
                       _localize->GetTermTranslation(LocalizeKey::Minutes));
}

void PowerUpCartScreen::OnUpgradeButtonClicked() {
    // Gems are checked first, so a player short of both gems and cards is told about the gems.
    if (!_currencyService->HaveGem(_gemCost)) {
        Refuse(LocalizeKey::No_Gem);
        return;
    }
    if (!_progress.HasEnoughCards()) {
        Refuse(LocalizeKey::No_Card);
        return;
    }
    _upgradeAnimation->Play();
    // Price and card cost must be used before SetData runs below, since it replaces both with
    // those of the new level.
    _currencyService->RemoveGem(_gemCost);
    _audioEffect->PlayEffect(AudioKey::CardUpgrade);

    const ChestCardBaseData& card = *_powerupCardData;
    if (card.AsHero()) {
        _heroService->LevelUpCard(card.CartName(), _progress.cost);
    } else {
        _powerUpService->LevelUpCart(card.CartName(), _progress.cost);
    }
    PulseLevel();
    // The count is looked up after the level-up, so it reflects whatever that spent.
    StartRoutine(SetData(card, CardProgress::Of(card, *_heroService, *_powerUpService).count, true));
}

void PowerUpCartScreen::Refuse(std::string_view reasonTerm) {
    _audioEffect->PlayEffect(AudioKey::DisableNoCoin);
    ToastExtension::ShowLocalizedToast(*ToastNotification(), reasonTerm);
}

void PowerUpCartScreen::PulseLevel() {
    SceneObject& badge = *_levelLabel->Object().Parent();
    // The capture refers to the scene object itself, not to a local, so it still holds when the
    // tween ends after this call.
    const Action<> shrink{this, [&badge] { Tween::Scale(badge, Vector2(1), PULSE_SHRINK_SECONDS); }};
    // Starts at 0.3 + 0.7 = 1.0 s, just as SetData writes the new level, peaks at 1.8 times the
    // size at 1.2 s and is back to 1 at 1.3 s.
    Tween::Scale(badge, Vector2(PULSE_SCALE), PULSE_GROW_SECONDS,
                 {.delay = EFFECT_DELAY + LEVEL_DELAY, .onComplete = shrink});
}

void PowerUpCartScreen::CloseScreen() {
    _audioEffect->PlayEffect(AudioKey::CloseScreen);
    CloseSelf();
}

} // namespace Pellory
