/*
 * Checks that cards, power-ups and chests fit together. Heroes and decorations need their power-up
 * rows, chests must not offer a kind of card that cannot be dealt, and the first level's reward
 * must contain a hero. CountDealt defines which cards can be dealt, for the daily roll and the
 * chests alike.
 */
#include "game/data/chest/chest_base_data.h"
#include "game/data/chest/chest_cart_collection.h"
#include "game/data/config/level_data_collection.h"
#include "game/data/hero/powerup_base_data.h"
#include "tools/content_check/inspection.h"

namespace Pellory {
namespace {

/// The head-up display shows only minutes and seconds.
constexpr int MAX_HERO_SECONDS = 3599;

template <class Cards>
auto CountDealt(const Cards& cards, EChestCardRarity rarity) {
    // A card with a source of its own is left out, so giving one a source can empty a rarity and
    // break a chest or the daily roll.
    return std::ranges::count_if(cards, [rarity](const ChestCardBaseData& card) {
        return card.Rarity() == rarity && card.ChestCardSource() == EChestCardSource::None;
    });
}

void CheckHeroes(Inspection& inspection, const JsonView& source, const ChestCartCollection& cards) {
    const std::vector<JsonView> powerUps = inspection.Rows("HeroDataCollection", "_collection");
    for (const HeroChestCartBaseData& hero : cards.HeroCardData()) {
        inspection.Expect(HasRow(powerUps, "_name", hero.CartName()), source, hero.CartName() + " has no power-up");
        // Testing the longer of the two times holds both to the limit: 3599 is 59:59, and one
        // second more would need an hours field.
        inspection.Expect(std::max(hero.ActiveTime(), hero.CoolDownTime()) <= MAX_HERO_SECONDS, source,
                          hero.CartName() + " works or rests for an hour or more");
    }
    // Goes through the power-ups and not the cards, so a row that no card names is checked too.
    for (const JsonView& row : powerUps) {
        const auto powerUp = row.As<PowerupBaseData>();
        // Reads as an implication: a power-up with any other effect passes at once, and one for
        // customer speed passes only if it affects all.
        inspection.Expect(powerUp.Effect() != EPowerupEffect::CustomerSpeed || powerUp.AffectAll(), row,
                          "no employee carries a customer, so this must affect all");
    }
    using enum EChestCardRarity;
    const auto& heroes = cards.HeroCardData();
    inspection.Expect(CountDealt(heroes, Common) >= 1 && CountDealt(heroes, Rare) >= 3 && CountDealt(heroes, Epic) >= 3,
                      source, "the daily roll needs 1 common, 3 rare and 3 epic heroes without a source");
}

void CheckChest(Inspection& inspection, const JsonView& row, const ChestCartCollection& cards) {
    const auto chest = row.As<ChestBaseData>();
    for (const ChestCardItemData& slot : chest.CardItemData()) {
        for (const ChestCardData& deal : slot.Candidates()) {
            // Gems need no card behind them. A hero or decoration needs at least one card of its
            // rarity that can be dealt, and any other type fails. Every candidate is tested alone,
            // so a good one in the same slot does not excuse a bad one.
            const bool hasCard =
                deal.CardType() == EChestCardType::Gem ||
                (deal.CardType() == EChestCardType::Hero && CountDealt(cards.HeroCardData(), deal.CardRarity()) > 0) ||
                (deal.CardType() == EChestCardType::Decoration &&
                 CountDealt(cards.DecorationCardData(), deal.CardRarity()) > 0);
            inspection.Expect(
                hasCard, row,
                fmt::format("nothing to deal for {} {}", EnumName(deal.CardRarity()), EnumName(deal.CardType())));
        }
    }
}

// One slot is enough if all its candidates are heroes. Hero and hero gives 2 of 2 and passes; hero
// and gem gives 1 of 2 and fails. An empty slot would match with 0 of 0, hence the test for more
// than zero.
bool SurelyDealsAHero(const ChestBaseData& chest) {
    return std::ranges::any_of(chest.CardItemData(), [](const ChestCardItemData& slot) {
        const auto heroes = std::ranges::count(slot.Candidates(), EChestCardType::Hero, &ChestCardData::CardType);
        return heroes > 0 && heroes == std::ssize(slot.Candidates());
    });
}

} // namespace

void CheckCards(Inspection& inspection) {
    const JsonView source = inspection.Document(ChestCartCollection::ASSET_NAME);
    const auto cards = source.As<ChestCartCollection>();
    CheckHeroes(inspection, source, cards);
    for (const ChestCardBaseData& card : cards.DecorationCardData()) {
        inspection.Expect(HasRow(inspection.Rows("DecorationDataCollection", "_collection"), "_name", card.CartName()),
                          source, card.CartName() + " has no power-up");
    }

    const std::vector<JsonView> chests = inspection.Rows("ChestDataCollection", "_collection");
    for (const JsonView& chest : chests) {
        CheckChest(inspection, chest, cards);
    }
    // Only the first level is held to this rule, because the tutorial after it waits for a hero.
    const JsonView firstRow = inspection.Rows(LevelDataCollection::COLLECTION_NAME, "_levelBaseData").at(0);
    const auto first = firstRow.As<LevelBaseData>();
    const auto reward = FindRow(chests, "_chestType", EnumName(first.RewardChestType())).As<ChestBaseData>();
    // Both halves are needed: a chest certain to hold a hero is no help if the level gives none of
    // them.
    inspection.Expect(first.RewardChestCount() > 0 && SurelyDealsAHero(reward), firstRow,
                      "its reward must surely hold a hero, or the next tutorial never ends");
}

} // namespace Pellory
