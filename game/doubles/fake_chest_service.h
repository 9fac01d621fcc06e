/*
 * Satisfies the chest service interface without holding any chests, cards or timers. Each method
 * goes straight to NotImplemented(), queries included, so a test that passes with this double
 * shows that the tested path made no chest call.
 */
#pragma once

#include "game/doubles/not_implemented.h"
#include "game/services/abstraction/i_chest_service.h"

namespace Pellory {

/// For code that needs a chest service and must not use it.
class FakeChestService final : public IChestService {
public:
    TimeSpan RemainTimeToFreeChest() const override { NotImplemented(); }
    // Even the plain count is refused instead of being reported as zero, so "no chests" cannot be
    // mistaken for an answer.
    int ChestCount() const override { NotImplemented(); }
    std::span<const HeroChestCartBaseData> HeroCardData() const override { NotImplemented(); }
    std::span<const ChestCardBaseData> DecorationCardData() const override { NotImplemented(); }
    std::span<const ChestCardBaseData> ChestCardData() const override { NotImplemented(); }
    // A reference has no empty value to fall back on; this and the other value-returning stubs
    // rely on NotImplemented() not returning.
    const ChestCardBaseData& GemCard() const override { NotImplemented(); }
    const ChestCardBaseData& CoinCard() const override { NotImplemented(); }
    const ChestCardBaseData& NoAdsCard() const override { NotImplemented(); }
    const ChestCardBaseData& NewHeroSlotCard() const override { NotImplemented(); }
    bool IsChestOfferUnlocked() const override { NotImplemented(); }
    void OpenChestByGem(EChestType) override { NotImplemented(); }
    // The type needs its namespace here because the method ChestCardData() above hides the type of
    // the same name inside the class.
    std::vector<Pellory::ChestCardData> GetChestCards(EChestType) override { NotImplemented(); }
    ChestSprites GetChestSprite(EChestType) const override { NotImplemented(); }
    std::vector<EChestType> GetChestTypes() const override { NotImplemented(); }
    void ShowChestByAds() override { NotImplemented(); }
    DateTime CalculateAdvertiseChestReadyDate() const override { NotImplemented(); }
    // Returns a pointer, yet null is not offered as an answer: callers reach NotImplemented()
    // instead of a "nothing found" path. The second parameter's type is qualified for the same
    // reason as in GetChestCards.
    const ChestCardBaseData* GetRandomCart(std::span<const std::string>, const Pellory::ChestCardData&) override {
        NotImplemented();
    }
    void AddChest(EChestType) override { NotImplemented(); }
    void UseLastChest() override { NotImplemented(); }
    EChestType LastChestType() const override { NotImplemented(); }
    std::string_view GetChestSoundName(EChestType) const override { NotImplemented(); }
    std::string GetDecorationSprite(std::string_view) const override { NotImplemented(); }
    const ChestCardBaseData* GetCartData(std::string_view) const override { NotImplemented(); }
    void ChestOfferUnlocked() override { NotImplemented(); }
    const HeroChestCartBaseData* FindHeroByName(std::string_view) const override { NotImplemented(); }
    std::string GetSpriteIcon(std::string_view) const override { NotImplemented(); }
    const HeroChestCartBaseData* GetHeroBaseData(std::string_view) const override { NotImplemented(); }
    // Carries no override, unlike its neighbours, so the compiler does not check it against the
    // interface.
    std::span<const HeroChestCartBaseData> PackHeroCardData() const { NotImplemented(); }
};

} // namespace Pellory
