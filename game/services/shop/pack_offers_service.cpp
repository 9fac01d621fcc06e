/*
 * Runs the timed pack offers of the shop. A level and its star count select an offer, giving it
 * records it and starts its timer, and a sweep later finds offers whose time is over. An ended
 * offer then either stays at a raised price or is closed as expired, depending on its type. The
 * save model remembers what was given, bought and ended, while the time service keeps the clocks,
 * so both must agree on the offer names.
 */
#include "game/services/shop/pack_offers_service.h"

#include <algorithm>
#include <array>

#include "game/data/common/event_extension.h"
#include "game/data/common/utility.h"
#include "game/data/keys/variable_key.h"
#include "game/data/models/pack_offers_data_model.h"
#include "game/data/shop/pack_offers_data.h"
#include "game/services/abstraction/i_shop_service.h"
#include "game/services/abstraction/i_time_service.h"

namespace Pellory {
namespace {

using enum EPackOffersTypes;

// The count of open offers runs over this list, so a type left out of it is not counted.
constexpr std::array ALL_OFFERS{Starter, Premium, Mega, Super};
/// These keep their icons when there are more open offers than places for them.
constexpr std::array HEADLINE_OFFERS{Premium, Mega, Super};
constexpr int MIN_STAR_COUNT = 2;
constexpr TimeSpan OFFER_DURATION = TimeSpan::FromDays(2);

/// A permanent offer outlives its timer, at a higher price.
bool IsPermanent(EPackOffersTypes type) {
    return type == Starter || type == Premium;
}

// The name used here is the enum name, which is also what the save model stores. Renaming an enum
// value would part a running offer from its timer and its records.
std::string TimerKey(std::string_view offerName) {
    return std::string(offerName) + "_offer";
}

} // namespace

PackOffersService::PackOffersService(IEvent& event, IStorage& storage, IVariableDatabase& variableDatabase,
                                     ITimeService& timeService, IShopService& shopService)
    : _variableDatabase(variableDatabase), _timeService(timeService), _shopService(shopService) {
    // Asked for this early so that start-up waits for it: the first sweep may come on the first frame.
    storage.LoadingModelAsync<PackOffersDataModel>(PackOffersDataModel::FILE_NAME, false,
                                                   {this, [this](PackOffersDataModel& model) { _dataModel = &model; }});
    // A new level makes an offer eligible again if it was given in an earlier one and neither
    // bought nor expired.
    ListenToEvent<EEventType::OnLevelClose>(event, {this, &PackOffersService::ClearLevelData});
    ListenToEvent<EEventType::OnPackOfferBought>(event, {this, &PackOffersService::PackBoughtSuccessfully});
}

void PackOffersService::Initialization() {
    // Until this has run, or if the collection is not found, no offer is selected.
    _offersData = _variableDatabase.GetDataObject<PackOffersData>(VariableKey::PACK_OFFERS_COLLECTION);
}

std::optional<PackOfferState> PackOffersService::PackOfferToGiveAndShow(int activeLevel, int starCount) const {
    if (starCount < MIN_STAR_COUNT || !_offersData) {
        return std::nullopt;
    }
    const auto levels = _offersData->PackOffers();
    // Looks for the exact level number, so levels that are not listed give nothing.
    const auto level = std::ranges::find(levels, activeLevel, &PackOfferData::LevelNumber);
    if (level == levels.end()) {
        return std::nullopt;
    }
    // The order in the level's list is the order of preference: the first offer that passes the
    // three tests wins.
    for (const EPackOffersTypes type : level->OfferTypes()) {
        const std::string_view name = EnumName(type);
        if (!_dataModel->IsOfferGivenInCurrentLevel(name) && !_dataModel->IsOfferBought(name) &&
            !_dataModel->IsOfferExpired(name)) {
            // The flag is true the first time the offer is given at all, and false when it comes
            // back in a later level.
            return PackOfferState(type, !_dataModel->IsOfferGiven(name));
        }
    }
    return std::nullopt;
}

void PackOffersService::GivePackOffer(EPackOffersTypes type) {
    // Kept until it is consumed. Giving another offer before that replaces it.
    _pendingOffer = type;
    _dataModel->AddGivenPackOffer(EnumName(type));
    _timeService.StartTime(TimerKey(EnumName(type)), OFFER_DURATION);
}

EPackOffersTypes PackOffersService::GetPackOfferThatEnded() const {
    for (const std::string& name : _dataModel->GivenOffers()) {
        // A saved name that no longer matches an enum value is read as `None` and skipped.
        const EPackOffersTypes type = ParseEnum<EPackOffersTypes>(name).value_or(None);
        if (type == None || !TimeSpanExtension::IsEnded(GetRemainingTime(name))) {
            continue;
        }
        // A permanent offer stays in the given list after its time is over. Without this mark the
        // sweep would return it again on each call and hide the offers behind it.
        if (!IsPermanent(type) || !_dataModel->IsPermanentOfferTimeEnded(name)) {
            // Returns one offer at a time. The caller closes it with `RemoveEndedOffer` and asks
            // again to find the next.
            return type;
        }
    }
    return None;
}

void PackOffersService::RemoveEndedOffer(EPackOffersTypes type) {
    if (IsPermanent(type)) {
        // The offer stays open at the raised price; the mark set next keeps the sweep from
        // reporting it again.
        _shopService.ChangeShopPackState(GetOfferPackName(type), EShopPackState::Increased);
        _dataModel->AddToPermanentOfferTimeEnded(EnumName(type));
    } else {
        // Dropping it from the given list takes it off the sweep, and the expired entry stops a
        // later level from giving it again.
        _dataModel->RemoveGivenOffer(EnumName(type));
        _dataModel->AddToExpired(EnumName(type));
    }
}

bool PackOffersService::IsOpen(EPackOffersTypes type) const {
    const std::string_view name = EnumName(type);
    // A permanent offer is open from the moment it is given until it is bought. Others also need
    // time left.
    return _dataModel->IsOfferGiven(name) && !_dataModel->IsOfferBought(name) &&
           (IsPermanent(type) || GetRemainingTime(name) > TimeSpan());
}

bool PackOffersService::CanShowOfferPackIcon(EPackOffersTypes type) const {
    const bool isHeadline = std::ranges::find(HEADLINE_OFFERS, type) != HEADLINE_OFFERS.end();
    // With three headline places, Starter shows its icon while at most three offers are open. If
    // all four are open, its icon gives way and the other three stay.
    return IsOpen(type) && (isHeadline || GetOffersCount() <= std::ssize(HEADLINE_OFFERS));
}

int PackOffersService::GetOffersCount() const {
    return static_cast<int>(std::ranges::count_if(ALL_OFFERS, [this](EPackOffersTypes type) { return IsOpen(type); }));
}

void PackOffersService::PackBoughtSuccessfully(EPackOffersTypes type) {
    // The offer stays in the given list; the bought entry is what closes it and bars it from being
    // given again.
    _dataModel->AddBoughtPackOffer(EnumName(type));
}

void PackOffersService::ClearLevelData() {
    _dataModel->ClearGivenOffersInLevel();
}

TimeSpan PackOffersService::GetRemainingTime(EPackOffersTypes type) const {
    return GetRemainingTime(EnumName(type));
}

TimeSpan PackOffersService::GetRemainingTime(std::string_view offerName) const {
    return _timeService.RemainTimeUpTo(TimerKey(offerName), OFFER_DURATION);
}

// A permanent offer stays open without a clock once its time is marked as over, so being open is
// not enough to show the timer.
bool PackOffersService::CanShowPackTimer(EPackOffersTypes type) const {
    // An offer never given has no timer at all, so a permanent one too must have time left to show.
    return GetRemainingTime(type) > TimeSpan() &&
           (!IsPermanent(type) || !_dataModel->IsPermanentOfferTimeEnded(EnumName(type)));
}

std::string PackOffersService::GetOfferPackName(EPackOffersTypes type) const {
    // Prefix and enum name together must equal the pack's name in the shop, because the price
    // change finds the pack by this string.
    return std::string(IShopService::PackOfferNamePrefix()).append(EnumName(type));
}

} // namespace Pellory
