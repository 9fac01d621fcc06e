#pragma once

#include "game/data/common/e_hero_slot_state.h"

namespace Pellory {

/// Whether a hero slot can be used, and what it takes to open it.
class IHeroSlotState {
public:
    virtual ~IHeroSlotState() = default;

    virtual EHeroSlotState State() const = 0;
    virtual int GemsNeeded() const = 0;
    virtual int RemainingAds() const = 0;
    /// A restaurant's index, counted from 0.
    virtual int NeededLevel() const = 0;
};

} // namespace Pellory
