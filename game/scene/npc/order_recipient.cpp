/*
 * Takes one order from start to end: walk to the customer, mark it as ordering, run the timer bar,
 * then tell the customer and the caller. Each stage is started by the callback of the one before.
 * UpdateTask drives only the bar, so the mover needs its own updates for the walk to end.
 */
#include "game/scene/npc/order_recipient.h"

#include "game/data/keys/remote_config_key.h"
#include "game/scene/npc/npc_mover.h"
#include "game/services/abstraction/i_booster_service.h"
#include "game/services/abstraction/i_orderable.h"
#include "game/services/abstraction/i_remote_service.h"
#include "game/ui/widgets/timer_bar.h"

namespace Pellory {

void OrderRecipient::Initialization(IServiceProvider& serviceProvider, NpcMover& mover, TimerBar& timerBar) {
    serviceProvider.SetProperties(_boosterService, _remoteService);
    _mover = &mover;
    _waiterTimerBar = &timerBar;
}

void OrderRecipient::MoveToGetOrder(IOrderable& customer, Action<> onOrderGeted) {
    // Stored before the walk begins, as StartTakingOrder reads the customer on arrival.
    _targetOrderCustomer = &customer;
    _onOrderGeted = std::move(onOrderGeted);
    _mover->SetTarget(customer.ReceivePoint(), {this, &OrderRecipient::StartTakingOrder});
}

void OrderRecipient::StartTakingOrder() {
    _targetOrderCustomer->SetAsOrdering();
    float wait = _targetOrderCustomer->OrderTime();
    if (_boosterService->GetWorkerSpeedBooster()) {
        wait /= _remoteService->GetFloatValue(RemoteConfigKey::InvestorSpeedOfferFoodmakerMulti);
    }
    _waiterTimerBar->SetValue(wait, {this, &OrderRecipient::OnOrderTimerReached},
                              _boosterService->GetProfitMultiBooster() != nullptr);
}

void OrderRecipient::OnOrderTimerReached() {
    std::exchange(_targetOrderCustomer, nullptr)->OnOrderTimeReached();
    // The field is emptied before the call, so a callback that starts the next order can store its
    // own there.
    std::exchange(_onOrderGeted, {})();
}

void OrderRecipient::SetBooster(const IBooster& booster) {
    if (booster.EffectType() == EBoosterEffectType::AllSpeed) {
        _waiterTimerBar->DivideEndTime(_remoteService->GetFloatValue(RemoteConfigKey::InvestorSpeedOfferWorkerMulti));
    }
}

void OrderRecipient::UpdateTask() {
    _waiterTimerBar->UpdateTask();
}

// Neither callback is run. StartTakingOrder needs a customer, so the mover has to be halted too,
// which its own OnPushBackToPool does.
void OrderRecipient::OnPushBackToPool() {
    _targetOrderCustomer = nullptr;
    _onOrderGeted = nullptr;
    _waiterTimerBar->Disable();
}

} // namespace Pellory
