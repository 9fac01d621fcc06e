/*
 * Holds the progress that outlives a quest object: the counters, and whether the quest is complete
 * and its reward claimed. QuestData forwards counter calls to its QuestDataProgressItem, and
 * Fields on both defines what is transferred under which names. Nothing here compares a count with
 * a target; the caller decides when to set the flags.
 */
#pragma once

#include "engine/base/json.h"
#include "game/data/common/coin_currency.h"
#include "game/data/common/saved_number.h"

namespace Pellory {

/// A quest's two counters; each kind of quest uses one of them.
class QuestDataProgressItem {
public:
    int ItemCount() const { return _itemCounter; }
    const CoinCurrency& Currnecy() const { return _currencyCounter; }

    void AddCoin(CurrencyCarrier value) { _currencyCounter.AddValue(value); }
    void AddItemCount(int count) { _itemCounter += count; }
    // Replaces the count, for quests that work out their total anew, whereas AddItemCount
    // accumulates single events.
    void AssignItemCount(int newValue) { _itemCounter = newValue; }
    // Assigning a default-constructed object resets both counters together.
    void Clear() { *this = {}; }

    void Fields(Archive& archive) {
        SavedNumber::Count(archive, "_itemCounter", _itemCounter);
        archive("_currencyCounter", _currencyCounter);
    }

private:
    int _itemCounter = 0;
    CoinCurrency _currencyCounter;
};

/// The saved progress of one quest.
class QuestData {
public:
    // The default index lets a record be created before Fields supplies its real one.
    explicit QuestData(int index = 0) : _index(index) {}

    int Index() const { return _index; }
    int ItemProgressValue() const { return _questDataProgressItem.ItemCount(); }
    const CoinCurrency& CoinProgressValue() const { return _questDataProgressItem.Currnecy(); }
    bool IsQuestComplete() const { return _isQuestComplete; }
    // Completion and claiming are independent flags: setting one leaves the other as it was, so a
    // finished quest can still have an unclaimed reward.
    void SetIsQuestComplete(bool isComplete) { _isQuestComplete = isComplete; }
    bool IsRewardClaimed() const { return _isRewardClaimed; }
    void SetIsRewardClaimed(bool isClaimed) { _isRewardClaimed = isClaimed; }

    void AddCoinProgress(CurrencyCarrier coinAmount) { _questDataProgressItem.AddCoin(coinAmount); }
    void AddItemProgress(int count) { _questDataProgressItem.AddItemCount(count); }
    void AssignItemCount(int newValue) { _questDataProgressItem.AssignItemCount(newValue); }

    void Fields(Archive& archive) {
        archive("_index", _index);
        archive("_questDataProgressItem", _questDataProgressItem);
        archive("_isQuestComplete", _isQuestComplete);
        archive("_isRewardClaimed", _isRewardClaimed);
    }

private:
    int _index;
    QuestDataProgressItem _questDataProgressItem;
    bool _isQuestComplete = false;
    bool _isRewardClaimed = false;
};

} // namespace Pellory
