#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/core/event/i_event.h"
#include "framework/core/injection/i_service_provider.h"
#include "game/pellory.h"

namespace Pellory {

class IDecorationService;

/// Shows those of its children whose decoration card, of the same name, is active.
class DecorationManager final : public Behaviour {
public:
    void Initialization(IServiceProvider& serviceProvider);
    void Setup();
    void Close();

private:
    void OnCardsChanged();

    IDecorationService* _decorationService = nullptr;
    IEvent* _event = nullptr;
};

} // namespace Pellory
