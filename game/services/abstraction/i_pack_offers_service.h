#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "game/data/shop/pack_offer_state.h"

namespace Pellory {

/// Hands out the timed offers that a restaurant lists, and keeps their timers.
class IPackOffersService {
public:
    virtual ~IPackOffersService() = default;

    /// The offer that was given and has not been shown yet.
    virtual EPackOffersTypes PendingOffer() const = 0;
    /// The level is counted from 1.
    virtual std::optional<PackOfferState> PackOfferToGiveAndShow(int activeLevel, int starCount) const = 0;
    virtual void GivePackOffer(EPackOffersTypes type) = 0;
    virtual EPackOffersTypes GetPackOfferThatEnded() const = 0;
    /// Starter and Premium stay on sale at their increased price; the others are gone for good.
    virtual void RemoveEndedOffer(EPackOffersTypes type) = 0;
    virtual bool CanShowOfferPackIcon(EPackOffersTypes type) const = 0;
    virtual int GetOffersCount() const = 0;
    virtual void PackBoughtSuccessfully(EPackOffersTypes type) = 0;
    virtual void ClearLevelData() = 0;
    virtual TimeSpan GetRemainingTime(EPackOffersTypes type) const = 0;
    virtual TimeSpan GetRemainingTime(std::string_view offerName) const = 0;
    virtual void ConsumePendingOffer() = 0;
    virtual bool CanShowPackTimer(EPackOffersTypes type) const = 0;
    virtual std::string GetOfferPackName(EPackOffersTypes type) const = 0;
};

} // namespace Pellory
