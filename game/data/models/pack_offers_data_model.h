#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/data/models/save_model.h"

namespace Pellory {

/// What has become of each offer, by the name of its type.
class PackOffersDataModel final : public SaveModel {
public:
    static constexpr std::string_view FILE_NAME = "PaOf.bin";

    std::string_view ModelName() const override { return FILE_NAME; }

    /// An offer that was given twice is listed twice.
    std::span<const std::string> GivenOffers() const { return _givenOffers; }

    bool IsOfferBought(std::string_view offer) const;
    bool IsOfferGiven(std::string_view offer) const;
    bool OfferExists(std::string_view offer) const { return IsOfferGiven(offer); }
    bool IsOfferGivenInCurrentLevel(std::string_view offer) const;
    bool IsOfferExpired(std::string_view offer) const;
    bool IsPermanentOfferTimeEnded(std::string_view offer) const;

    void AddGivenPackOffer(std::string_view offer);
    void AddBoughtPackOffer(std::string_view boughtPackOffer);
    /// Removes one occurrence.
    void RemoveGivenOffer(std::string_view offer);
    void AddToExpired(std::string_view offer);
    void AddToPermanentOfferTimeEnded(std::string_view offer);
    void ClearGivenOffersInLevel();
    /// Forgets what was given and bought, and nothing else.
    void ClearData() override;

    void Fields(Archive& archive) override;

private:
    std::vector<std::string> _givenOffersInLevel;
    std::vector<std::string> _givenOffers;
    std::vector<std::string> _boughtOffers;
    std::vector<std::string> _expiredOffers;
    std::vector<std::string> _timeEndedPermanentOffers;
};

} // namespace Pellory
