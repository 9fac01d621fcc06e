/*
 * Adds and removes coins and gems, then announces the new totals. Coins go to the model of the
 * current mode, while gems go to the normal one, so gems are shared between modes. Earned coins
 * pass through CoinBoost first; rewards that must not grow enter through AddCoinWithoutBooster.
 */
#include "game/services/level/currency_service.h"

#include "engine/base/log.h"
#include "game/data/keys/remote_config_key.h"
#include "game/services/abstraction/i_booster_service.h"
#include "game/services/abstraction/i_decoration_service.h"
#include "game/services/abstraction/i_remote_service.h"

namespace Pellory {

CurrencyService::CurrencyService(IDecorationService& powerUpService, IEvent& event, IStorage& storage,
                                 IBoosterService& boosterService, IRemoteService& remoteService,
                                 IGameplayService& gameplayService)
    : _powerUpService(powerUpService),
      _event(event),
      _boosterService(boosterService),
      _remoteService(remoteService),
      _models(storage, event, gameplayService, NORMAL_DATA_FILE_NAME, FESTIVAL_DATA_FILE_NAME) {
    ListenToEvent<EEventType::OnRenovateLevel>(_event, {this, &CurrencyService::OnRenovateLevel});
}

// Sends two events in order: the new total first, then the boosted amount just received, so
// listeners of the second find the wallet already updated.
void CurrencyService::AddCoin(CurrencyCarrier purePrice) {
    const CurrencyCarrier amount = purePrice * CoinBoost();
    AddCoinWithoutBooster(amount);
    BroadcastEvent<EEventType::OnRecieveFoodCoin>(_event, amount);
}

// The two boosts multiply. With a coefficient of 2 and an investor factor of 1.5, the boost is 3
// and a price of 10 pays 30. Without the investor booster its factor counts as 1.
float CurrencyService::CoinBoost() const {
    const float investor = _boosterService.GetProfitMultiBooster() ? InvestorIncomeFactor() : 1.0f;
    return _powerUpService.Get2XBoosterCoefficient() * investor;
}

float CurrencyService::InvestorIncomeFactor() const {
    return _remoteService.GetFloatValue(RemoteConfigKey::InvestorIncomeOfferEffect);
}

void CurrencyService::AddCoinWithoutBooster(CurrencyCarrier purePrice) {
    _models.Current().AddCoin(purePrice);
    BroadcastEvent<EEventType::OnCoinValueChanged>(_event, CoinCount());
}

void CurrencyService::RemoveCoin(CurrencyCarrier currentCost) {
    // Asking for "not at least zero" refuses negative amounts and also any value whose comparison
    // fails, as a NaN would. Zero passes and is still announced. The balance is not compared here;
    // HaveCoin answers that.
    if (!(currentCost >= CurrencyCarrier::Zero())) {
        Log::Error("A payment of {} coins would pay the player", currentCost.ToString());
        return;
    }
    _models.Current().RemoveCoin(currentCost);
    BroadcastEvent<EEventType::OnCoinValueChanged>(_event, CoinCount());
}

int CurrencyService::AddGem(int amount) {
    _models.Normal().AddToGem(amount);
    BroadcastEvent<EEventType::OnGemAmountChange>(_event, GemCount());
    return GemCount();
}

int CurrencyService::RemoveGem(int amount) {
    // Subtracting a negative amount would add gems, so the call returns the unchanged count and
    // sends no event.
    if (amount < 0) {
        Log::Error("A payment of {} gems would pay the player", amount);
        return GemCount();
    }
    _models.Normal().SubtractFromGem(amount);
    BroadcastEvent<EEventType::OnGemAmountChange>(_event, GemCount());
    return GemCount();
}

} // namespace Pellory
