#pragma once

#include "engine/ui/label.h"
#include "framework/core/event/i_event.h"
#include "game/pellory.h"

namespace Pellory {

class CoinCurrency;
class ICurrencyService;

/// The coin and gem counters at the top of a screen that sells things.
class WalletLabels final : public Trackable {
public:
    void Initialize(Label& coinLabel, Label& gemLabel, IEvent& event, ICurrencyService& currencyService);

    /// Starts from the wallet as it is now.
    void SetFollowing(bool isFollowing);

private:
    void Refresh();
    void SetCoinLabel(const CoinCurrency& coinValue);
    void SetGemLabel(int amount);

    Label* _coinLabel = nullptr;
    Label* _gemLabel = nullptr;
    IEvent* _event = nullptr;
    ICurrencyService* _currencyService = nullptr;
    bool _isFollowing = false;
};

} // namespace Pellory
