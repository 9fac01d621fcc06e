/*
 * Declares the service behind the timed shop offers. It is built first, gets its save model
 * through a storage callback and reads its offer table in a separate step, so both must be in
 * place before offers are given. An offer is selected, given, held as pending until the caller
 * consumes it, and later swept when its time ends.
 */
#pragma once

#include "framework/core/event/i_event.h"
#include "framework/core/injection/needs.h"
#include "framework/core/resource/i_variable_database.h"
#include "framework/core/storage/i_storage.h"
#include "game/services/abstraction/i_pack_offers_service.h"

namespace Pellory {

// Used here as references and pointers alone, so the full headers are needed just where the
// members are called.
class IShopService;
class ITimeService;
class PackOffersData;
class PackOffersDataModel;

/// Follows each offer from the star that earns it until it is bought or its two days are over.
class PackOffersService final : public IPackOffersService, public Trackable {
public:
    using Dependencies = Needs<IEvent&, IStorage&, IVariableDatabase&, ITimeService&, IShopService&>;

    PackOffersService(IEvent& event, IStorage& storage, IVariableDatabase& variableDatabase, ITimeService& timeService,
                      IShopService& shopService);

    // Separate from the constructor because it reads the variable database. Selecting an offer
    // before this call gives no result.
    void Initialization();

    // `None` means that nothing is waiting. Reading does not clear it; `ConsumePendingOffer` does,
    // so an offer is not shown twice.
    EPackOffersTypes PendingOffer() const override { return _pendingOffer; }
    // Merely selects. Nothing is recorded and no timer starts until `GivePackOffer` is called.
    std::optional<PackOfferState> PackOfferToGiveAndShow(int activeLevel, int starCount) const override;
    void GivePackOffer(EPackOffersTypes type) override;
    EPackOffersTypes GetPackOfferThatEnded() const override;
    void RemoveEndedOffer(EPackOffersTypes type) override;
    bool CanShowOfferPackIcon(EPackOffersTypes type) const override;
    int GetOffersCount() const override;
    void PackBoughtSuccessfully(EPackOffersTypes type) override;
    void ClearLevelData() override;
    TimeSpan GetRemainingTime(EPackOffersTypes type) const override;
    TimeSpan GetRemainingTime(std::string_view offerName) const override;
    void ConsumePendingOffer() override { _pendingOffer = EPackOffersTypes::None; }
    bool CanShowPackTimer(EPackOffersTypes type) const override;
    std::string GetOfferPackName(EPackOffersTypes type) const override;

private:
    // The shared test behind the icon and the count, so that both agree on which offers are open.
    bool IsOpen(EPackOffersTypes type) const;

    IVariableDatabase& _variableDatabase;
    ITimeService& _timeService;
    IShopService& _shopService;

    // Null until storage delivers the model, and not owned here.
    PackOffersDataModel* _dataModel = nullptr;
    const PackOffersData* _offersData = nullptr;
    EPackOffersTypes _pendingOffer = EPackOffersTypes::None;
};

} // namespace Pellory
