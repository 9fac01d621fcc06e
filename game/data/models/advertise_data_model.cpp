/*
 * Counts the ads watched towards the second and third hero slots, with slot indexes that start at
 * zero, and lists both counters for the archive.
 */
#include "game/data/models/advertise_data_model.h"

#include "game/data/common/saved_number.h"

namespace Pellory {

int AdvertiseDataModel::GetHeroSlotWatchedAdCount(int slotIndex) const {
    if (slotIndex == 1) {
        return _heroSlot2WatchedAdCount;
    }
    // Index 1 is the second slot and index 2 the third; any other index, such as 0 for the first
    // slot, reads as 0.
    return slotIndex == 2 ? _heroSlot3WatchedAdCount : 0;
}

void AdvertiseDataModel::IncreaseHeroSlotWatchedAdCount(int count, int slotIndex) {
    if (slotIndex == 1) {
        _heroSlot2WatchedAdCount += count;
    } else if (slotIndex == 2) {
        _heroSlot3WatchedAdCount += count;
    }
    // Reached for every index, including one that matches neither counter.
    SetAsChange();
}

// Puts both counters to zero without calling SetAsChange, unlike the increase above.
void AdvertiseDataModel::Initialization() {
    _heroSlot2WatchedAdCount = 0;
    _heroSlot3WatchedAdCount = 0;
}

void AdvertiseDataModel::Fields(Archive& archive) {
    // The quoted name identifies the counter in the archive, so it should stay the same when the
    // member is renamed.
    SavedNumber::Count(archive, "_heroSlot2WatchedAdCount", _heroSlot2WatchedAdCount);
    SavedNumber::Count(archive, "_heroSlot3WatchedAdCount", _heroSlot3WatchedAdCount);
}

} // namespace Pellory
