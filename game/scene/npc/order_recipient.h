#pragma once

#include "engine/base/delegate.h"
#include "engine/base/handle.h"
#include "framework/core/injection/i_service_provider.h"
#include "game/pellory.h"

namespace Pellory {

class IBooster;
class IBoosterService;
class IOrderable;
class IRemoteService;
class NpcMover;
class TimerBar;

/// The part of an employee that walks to a customer and takes the order.
class OrderRecipient final : public Trackable {
public:
    void Initialization(IServiceProvider& serviceProvider, NpcMover& mover, TimerBar& timerBar);

    void MoveToGetOrder(IOrderable& customer, Action<> onOrderGeted);
    /// A speed booster shortens the order that is being taken.
    void SetBooster(const IBooster& booster);
    void UpdateTask();
    void OnPushBackToPool();

private:
    void StartTakingOrder();
    void OnOrderTimerReached();

    NpcMover* _mover = nullptr;
    TimerBar* _waiterTimerBar = nullptr;
    IBoosterService* _boosterService = nullptr;
    IRemoteService* _remoteService = nullptr;
    IOrderable* _targetOrderCustomer = nullptr;
    Action<> _onOrderGeted;
};

} // namespace Pellory
