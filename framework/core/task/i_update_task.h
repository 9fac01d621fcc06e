#pragma once

#include "engine/base/delegate.h"

namespace Orvane::inline TaskDomain {

/// Actions called every frame or fixed step, once start-up has enabled them. Registering gives the action's slot;
/// an action registered twice runs twice, and unregistering moves the last action into the hole.
class IUpdateTask {
public:
    virtual ~IUpdateTask() = default;

    virtual int RegisterUpdateTask(Action<> updateAction) = 0;
    virtual void UnRegisterUpdateTask(const Action<>& updateAction) = 0;
    virtual int RegisterFixedUpdateTask(Action<> fixedUpdateAction) = 0;
    virtual void UnRegisterFixedUpdateTask(const Action<>& fixedUpdateAction) = 0;
    virtual int RegisterLateUpdateTask(Action<> lateUpdateAction) = 0;
    virtual void UnRegisterLateUpdateTask(const Action<>& lateUpdateAction) = 0;
    virtual void EnableUpdate() = 0;
    virtual void DisableUpdate() = 0;
};

} // namespace Orvane::inline TaskDomain
