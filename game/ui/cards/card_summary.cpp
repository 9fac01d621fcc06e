/*
 * Fills a row in two steps: ShowCard for the card itself and ShowEffect for what it does.
 * Configure must have found the parts before either runs, and a reused row needs both, since
 * neither clears what the other wrote.
 */
#include "game/ui/cards/card_summary.h"

#include "game/data/chest/chest_card_base_data.h"
#include "game/data/keys/localize_key.h"
#include "game/ui/cards/card_figures.h"

namespace Pellory {

void CardSummary::Configure(const JsonView& /*settings*/) {
    _picture = Part<Image>("picture");
    _background = Part<Image>("background");
    _effectImage = Part<Image>("effectImage");
    _nameLabel = Part<Label>("nameLabel");
    _rarityLabel = Part<Label>("rarityLabel");
    _levelLabel = Part<Label>("levelLabel");
    _effectLabel = Part<Label>("effectLabel");
    _effectPercent = Part<Label>("effectPercent");
}

void CardSummary::ShowCard(const ILocalize& localize, const ChestCardBaseData& card, int level) {
    Object().SetName(card.CartName());
    _picture->SetSprite(card.PowerUpSprite());
    _background->SetSprite(card.CardBackgroundSprite());
    _nameLabel->SetText(localize.GetTermTranslation(card.LocalizeNameKey()));
    _rarityLabel->SetText(localize.GetTermTranslation(LocalizeKey::ChestCardRarityName(card.Rarity())));
    _levelLabel->SetText(std::to_string(level));
}

// The name is shown as given, so the caller has to translate it first. ShowCard differs in that it
// looks up the card's keys itself.
void CardSummary::ShowEffect(std::string_view name, std::string_view sprite, EPowerupEffect effect, float amount) {
    _effectLabel->SetText(name);
    _effectImage->SetSprite(sprite);
    _effectPercent->SetText(EffectAmountText(effect, amount));
}

} // namespace Pellory
