#pragma once

#include "engine/scene/behaviour.h"
#include "game/pellory.h"

namespace Orvane {
class Label;
} // namespace Orvane

namespace Pellory {

class ITimeService;

/// Covers an ad button while a player who gets its reward without the ad has to wait. Hides itself when that is over.
class AdCooldown final : public Behaviour {
public:
    void Show(ITimeService& timeService, bool isUsed);

private:
    void Configure(const JsonView& settings) override;
    void LateUpdate() override;

    Label* _cooldownTimerLabel = nullptr;
    ITimeService* _timeService = nullptr;
};

} // namespace Pellory
