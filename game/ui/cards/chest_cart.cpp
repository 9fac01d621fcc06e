/*
 * Fills a granted card's face from one GrantedCard, using parts that Configure has to look up
 * before SetData is called.
 */
#include "game/ui/cards/chest_cart.h"

#include "game/data/chest/chest_card_base_data.h"

namespace Pellory {

void ChestCart::Configure(const JsonView& /*settings*/) {
    _cartBg = Part<Image>("background");
    _cartImage = Part<Image>("picture");
    _newText = Part("newMark");
    _cartCountLabel = Part<Label>("countLabel");
    _titleLabel = Part<Label>("titleLabel");
    _cartCountObject = Part("count");
}

void ChestCart::SetData(const GrantedCard& granted) {
    _cartBg->SetSprite(granted.card->CardBackgroundSprite());
    _cartImage->SetSprite(granted.card->PowerUpSprite());
    _cartCountLabel->SetText(std::to_string(granted.count));
    _cartCountObject->SetActive(granted.count != 0);
    // Exactly one of the two shows: with isNew true the mark is on and the title off, and with
    // false the reverse.
    _newText->SetActive(granted.isNew);
    _titleLabel->SetActive(!granted.isNew);
    _titleLabel->SetText(granted.title);
}

} // namespace Pellory
