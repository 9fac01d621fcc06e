/*
 * Keeps a coin balance for each mode and one gem balance for both, and answers whether a price can
 * be paid. Reads go straight to the models, so a query reflects the mode at the time of the call.
 */
#pragma once

#include "framework/core/injection/needs.h"
#include "game/data/models/currency_data_model.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/common/per_mode_models.h"

namespace Pellory {

class IBoosterService;
class IDecorationService;
class IRemoteService;

/// The wallet. Every change by the player is announced on the event bus.
class CurrencyService final : public ICurrencyService, public Trackable {
public:
    // Separate files keep the normal and the festival wallet from overwriting each other.
    static constexpr std::string_view NORMAL_DATA_FILE_NAME = "CDMoD.bin";
    static constexpr std::string_view FESTIVAL_DATA_FILE_NAME = "FeCDMoD.bin";

    using Dependencies =
        Needs<IDecorationService&, IEvent&, IStorage&, IBoosterService&, IRemoteService&, IGameplayService&>;

    CurrencyService(IDecorationService& powerUpService, IEvent& event, IStorage& storage,
                    IBoosterService& boosterService, IRemoteService& remoteService, IGameplayService& gameplayService);

    // The reference points into the current mode's model, so ask again after a change of mode
    // instead of keeping it.
    const CoinCurrency& CoinCount() const override { return _models.Current().TotalCoin(); }
    int GemCount() const override { return _models.Normal().TotalGem(); }
    void AddCoin(CurrencyCarrier purePrice) override;
    float CoinBoost() const override;
    float InvestorIncomeFactor() const override;
    void AddCoinWithoutBooster(CurrencyCarrier purePrice) override;
    // Having exactly the cost is enough, as it is for gems.
    bool HaveCoin(CurrencyCarrier currentCost) const override { return CoinCount().IsGreaterAndEqual(currentCost); }
    void RemoveCoin(CurrencyCarrier currentCost) override;
    int AddGem(int amount) override;
    bool HaveGem(int amount) const override { return GemCount() >= amount; }
    int RemoveGem(int amount) override;

private:
    // Clears only the model of the current mode, and sends no coin event itself.
    void OnRenovateLevel() { _models.Current().ClearData(); }

    IDecorationService& _powerUpService;
    IEvent& _event;
    IBoosterService& _boosterService;
    IRemoteService& _remoteService;
    // Current() serves the coins and Normal() the gems; swapping them would split the gems by
    // mode.
    PerModeModels<CurrencyDataModel> _models;
};

} // namespace Pellory
