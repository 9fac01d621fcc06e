/*
 * Keeps a coin and a gem label in step with the wallet through currency and level-load events
 * while following is on. Initialize must come before SetFollowing, and the borrowed labels and
 * services have to outlive the listening.
 */
#include "game/ui/shop/wallet_labels.h"

#include <utility>

#include "game/data/common/coin_currency.h"
#include "game/data/common/event_extension.h"
#include "game/data/common/string_extension.h"
#include "game/services/abstraction/i_currency_service.h"

namespace Pellory {

void WalletLabels::Initialize(Label& coinLabel, Label& gemLabel, IEvent& event, ICurrencyService& currencyService) {
    _coinLabel = &coinLabel;
    _gemLabel = &gemLabel;
    _event = &event;
    _currencyService = &currencyService;
}

void WalletLabels::SetFollowing(bool isFollowing) {
    // A repeated call with the same value stops here, so listeners are neither added twice nor
    // removed twice.
    if (std::exchange(_isFollowing, isFollowing) == isFollowing) {
        return;
    }
    SetEventListener<EEventType::OnCoinValueChanged>(*_event, isFollowing, {this, &WalletLabels::SetCoinLabel});
    SetEventListener<EEventType::OnGemAmountChange>(*_event, isFollowing, {this, &WalletLabels::SetGemLabel});
    SetEventListener<EEventType::OnLoadLevelDone>(*_event, isFollowing, {this, &WalletLabels::Refresh});
    // The events tell of later changes, so the present amounts are read here. This also runs when
    // following is switched off.
    Refresh();
}

void WalletLabels::Refresh() {
    SetCoinLabel(_currencyService->CoinCount());
    SetGemLabel(_currencyService->GemCount());
}

void WalletLabels::SetCoinLabel(const CoinCurrency& coinValue) {
    _coinLabel->SetText(coinValue.ToString());
}

void WalletLabels::SetGemLabel(int amount) {
    _gemLabel->SetText(StringExtension::ToCachNumberString(amount));
}

} // namespace Pellory
