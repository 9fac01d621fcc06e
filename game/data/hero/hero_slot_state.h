/*
 * Holds one hero slot's state with its gem, ad and level figures, read through IHeroSlotState;
 * there are no setters, so a change means building another object.
 */
#pragma once

#include "game/services/abstraction/i_hero_slot_state.h"

namespace Pellory {

inline constexpr int HERO_SLOT_COUNT = 3;

/// A hero slot's state at one moment.
class HeroSlotState final : public IHeroSlotState {
public:
    // Reads as Hidden with zero for the three figures.
    HeroSlotState() = default;
    // Three ints in a row: swapping gems, ads and level compiles without complaint.
    HeroSlotState(EHeroSlotState state, int gemsNeeded, int remainingAds, int neededLevel)
        : _state(state), _gemsNeeded(gemsNeeded), _remainingAds(remainingAds), _neededLevel(neededLevel) {}

    EHeroSlotState State() const override { return _state; }
    int GemsNeeded() const override { return _gemsNeeded; }
    int RemainingAds() const override { return _remainingAds; }
    int NeededLevel() const override { return _neededLevel; }

private:
    EHeroSlotState _state = EHeroSlotState::Hidden;
    int _gemsNeeded = 0;
    int _remainingAds = 0;
    int _neededLevel = 0;
};

} // namespace Pellory
