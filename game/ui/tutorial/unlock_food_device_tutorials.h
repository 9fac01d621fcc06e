#pragma once

#include "game/ui/tutorial/station_session.h"

namespace Pellory {

/// Leads from a station's icon through its unlock popup to the box it comes in.
class UnlockSession : public StationSession {
protected:
    std::string_view StepName() const final { return "FoodBuy"; }

    /// A restart can come between the saving of the purchase and the saving of this session's end.
    bool IsTargetBought() const;
    /// Brings out all stations, and points at the target's.
    void Reveal();

private:
    void OnPopupOpened();
    void OnGiftBoxCreated(GiftBox* box);
    void OnBoxUnlocked(EFoodType foodType);
};

/// The very first station, which appears only when a customer has found nothing to order.
class UnlockFoodDeviceTutorial final : public UnlockSession {
private:
    void Begin(IServiceProvider& services) override;
    void OnLoadLevelDone();
    void OnOrderNotFound();
    void AwaitCustomer();

    bool _orderNotFound = false;
};

/// The first station of a later restaurant, which appears at once.
class UnlockFoodDeviceLevel2Tutorial final : public UnlockSession {
private:
    void Begin(IServiceProvider& services) override;
    void OnLoadLevelDone();
};

} // namespace Pellory
