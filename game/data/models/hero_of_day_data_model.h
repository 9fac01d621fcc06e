#pragma once

#include <span>
#include <vector>

#include "game/data/common/saved_number.h"
#include "game/data/models/save_model.h"
#include "game/data/shop/hero_of_day_card_data.h"

namespace Pellory {

/// Today's six cards, the price of redrawing them, and the counters that analytics reports.
class HeroOfDayDataModel final : public SaveModel {
public:
    static constexpr int CARD_COUNT = 6;
    static constexpr int FIRST_REFRESH_PRICE = 25;
    static constexpr std::string_view FILE_NAME = "HODDm.bin";

    std::string_view ModelName() const override { return FILE_NAME; }
    bool IsInvalid() const override {
        return _heroOfDayCardsData.size() != CARD_COUNT || _heroOfDaySlotTapCount.size() != CARD_COUNT;
    }
    void Initialization() override {
        _heroOfDayCardsData.assign(CARD_COUNT, {});
        _heroOfDaySlotTapCount.assign(CARD_COUNT, 0);
        _refreshPrice = FIRST_REFRESH_PRICE;
    }

    int RefreshPrice() const { return _refreshPrice; }
    void SetRefreshPrice(int value) { Assign(_refreshPrice, value); }
    bool IconUnlocked() const { return _iconUnlocked; }
    void SetIconUnlocked(bool value) { Assign(_iconUnlocked, value); }
    int HeroOfDayRefreshCount() const { return _heroOfDayRefreshCount; }
    void SetHeroOfDayRefreshCount(int value) { Assign(_heroOfDayRefreshCount, value); }
    int HeroOfDayUpRowBuyCount() const { return _heroOfDayUpRowBuyCount; }
    void SetHeroOfDayUpRowBuyCount(int value) { Assign(_heroOfDayUpRowBuyCount, value); }
    int HeroOfDayDownRowBuyCount() const { return _heroOfDayDownRowBuyCount; }
    void SetHeroOfDayDownRowBuyCount(int value) { Assign(_heroOfDayDownRowBuyCount, value); }
    int HeroSetPackageBuyCount() const { return _heroSetPackageBuyCount; }
    void SetHeroSetPackageBuyCount(int value) { Assign(_heroSetPackageBuyCount, value); }

    std::span<const HeroOfDayCardData> HeroOfDayCardsData() const { return _heroOfDayCardsData; }
    const HeroOfDayCardData& HeroDataAt(int index) const { return _heroOfDayCardsData.at(index); }
    void SetHeroOfDayCardData(int index, const HeroOfDayCardData& card) { Assign(_heroOfDayCardsData.at(index), card); }
    void SetHeroOfDayCardPurchaseState(int index, bool isPurchased) {
        _heroOfDayCardsData.at(index).SetIsPurchased(isPurchased);
        SetAsChange();
    }

    std::span<const int> HeroOfDaySlotTapCount() const { return _heroOfDaySlotTapCount; }
    void AddHeroOfDaySlotTapCount(int index) {
        ++_heroOfDaySlotTapCount.at(index);
        SetAsChange();
    }

    void Fields(Archive& archive) override {
        archive("_heroOfDayCardsData", _heroOfDayCardsData);
        SavedNumber::Count(archive, "_refreshPrice", _refreshPrice, std::numeric_limits<int>::max());
        archive("_iconUnlocked", _iconUnlocked);
        SavedNumber::Count(archive, "_heroOfDayRefreshCount", _heroOfDayRefreshCount);
        SavedNumber::Count(archive, "_heroOfDayUpRowBuyCount", _heroOfDayUpRowBuyCount);
        SavedNumber::Count(archive, "_heroOfDayDownRowBuyCount", _heroOfDayDownRowBuyCount);
        archive("_heroOfDaySlotTapCount", _heroOfDaySlotTapCount);
        SavedNumber::Count(archive, "_heroSetPackageBuyCount", _heroSetPackageBuyCount);
        for (int& taps : _heroOfDaySlotTapCount) {
            SavedNumber::KeepWithin("_heroOfDaySlotTapCount", taps, 0, SavedNumber::MAX_COUNT);
        }
    }

private:
    std::vector<HeroOfDayCardData> _heroOfDayCardsData;
    int _refreshPrice = 0;
    bool _iconUnlocked = false;
    int _heroOfDayRefreshCount = 0;
    int _heroOfDayUpRowBuyCount = 0;
    int _heroOfDayDownRowBuyCount = 0;
    std::vector<int> _heroOfDaySlotTapCount;
    int _heroSetPackageBuyCount = 0;
};

} // namespace Pellory
