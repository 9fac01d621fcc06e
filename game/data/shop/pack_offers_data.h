#pragma once

#include <span>
#include <vector>

#include "engine/base/json.h"
#include "game/data/common/e_pack_offers_types.h"

namespace Pellory {

/// The offers of one restaurant, in the order in which they are given.
class PackOfferData {
public:
    /// Counted from 1.
    int LevelNumber() const { return _levelNumber; }
    std::span<const EPackOffersTypes> OfferTypes() const { return _offerTypes; }

    void Fields(Archive& archive) {
        archive("_levelNumber", _levelNumber);
        archive("_offerTypes", _offerTypes);
    }

private:
    int _levelNumber = 0;
    std::vector<EPackOffersTypes> _offerTypes;
};

/// Which restaurants give which offers.
class PackOffersData {
public:
    std::span<const PackOfferData> PackOffers() const { return _packOffers; }

    void Fields(Archive& archive) { archive("_packOffers", _packOffers); }

private:
    std::vector<PackOfferData> _packOffers;
};

} // namespace Pellory
