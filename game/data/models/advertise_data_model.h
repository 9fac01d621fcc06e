#pragma once

#include "game/data/models/save_model.h"

namespace Pellory {

/// The rewarded ads watched towards the second and third hero slots, whose indexes are 1 and 2.
class AdvertiseDataModel final : public SaveModel {
public:
    static constexpr std::string_view FILE_NAME = "AdDM.bin";

    int HeroSlot2WatchedAdCount() const { return _heroSlot2WatchedAdCount; }
    int HeroSlot3WatchedAdCount() const { return _heroSlot3WatchedAdCount; }
    int GetHeroSlotWatchedAdCount(int slotIndex) const;
    void IncreaseHeroSlotWatchedAdCount(int count, int slotIndex);

    std::string_view ModelName() const override { return FILE_NAME; }
    void Initialization() override;
    void Fields(Archive& archive) override;

private:
    int _heroSlot2WatchedAdCount = 0;
    int _heroSlot3WatchedAdCount = 0;
};

} // namespace Pellory
