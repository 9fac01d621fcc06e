#pragma once

#include <vector>

#include "game/data/chest/chest_card_data.h"

namespace Pellory {

/// One slot of a chest. It deals its first candidate `Chance` times in a hundred, and otherwise its second.
class ChestCardItemData {
public:
    int Chance() const { return _chance; }
    const std::vector<ChestCardData>& Candidates() const { return _candidates; }

    void Fields(Archive& archive) {
        archive("_chance", _chance);
        archive("_candidates", _candidates);
    }

private:
    int _chance = 100;
    std::vector<ChestCardData> _candidates;
};

} // namespace Pellory
