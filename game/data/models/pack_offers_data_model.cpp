#include "game/data/models/pack_offers_data_model.h"

#include <algorithm>

#include "game/data/common/enumerable_extension.h"

namespace Pellory {

using IEnumarableExtension::Contains;

bool PackOffersDataModel::IsOfferBought(std::string_view offer) const {
    return Contains(_boughtOffers, offer);
}

bool PackOffersDataModel::IsOfferGiven(std::string_view offer) const {
    return Contains(_givenOffers, offer);
}

bool PackOffersDataModel::IsOfferGivenInCurrentLevel(std::string_view offer) const {
    return Contains(_givenOffersInLevel, offer);
}

bool PackOffersDataModel::IsOfferExpired(std::string_view offer) const {
    return Contains(_expiredOffers, offer);
}

bool PackOffersDataModel::IsPermanentOfferTimeEnded(std::string_view offer) const {
    return Contains(_timeEndedPermanentOffers, offer);
}

void PackOffersDataModel::AddGivenPackOffer(std::string_view offer) {
    _givenOffersInLevel.emplace_back(offer);
    _givenOffers.emplace_back(offer);
    SetAsChange();
}

void PackOffersDataModel::AddBoughtPackOffer(std::string_view boughtPackOffer) {
    _boughtOffers.emplace_back(boughtPackOffer);
    SetAsChange();
}

void PackOffersDataModel::RemoveGivenOffer(std::string_view offer) {
    if (const auto found = std::ranges::find(_givenOffers, offer); found != _givenOffers.end()) {
        _givenOffers.erase(found);
    }
    SetAsChange();
}

void PackOffersDataModel::AddToExpired(std::string_view offer) {
    _expiredOffers.emplace_back(offer);
    SetAsChange();
}

void PackOffersDataModel::AddToPermanentOfferTimeEnded(std::string_view offer) {
    if (!IsPermanentOfferTimeEnded(offer)) {
        _timeEndedPermanentOffers.emplace_back(offer);
        SetAsChange();
    }
}

void PackOffersDataModel::ClearGivenOffersInLevel() {
    _givenOffersInLevel.clear();
    SetAsChange();
}

void PackOffersDataModel::ClearData() {
    _givenOffers.clear();
    _boughtOffers.clear();
    SetAsChange();
}

void PackOffersDataModel::Fields(Archive& archive) {
    archive("_givenOffersInLevel", _givenOffersInLevel);
    archive("_givenOffers", _givenOffers);
    archive("_boughtOffers", _boughtOffers);
    archive("_expiredOffers", _expiredOffers);
    archive("_timeEndedPermanentOffers", _timeEndedPermanentOffers);
}

} // namespace Pellory
