#include "game/ui/widgets/ad_cooldown.h"

#include "engine/ui/label.h"
#include "game/data/keys/time_keys.h"
#include "game/services/abstraction/i_time_service.h"

namespace Pellory {

namespace {

constexpr const char* SECONDS = " s";

} // namespace

void AdCooldown::Configure(const JsonView&) {
    _cooldownTimerLabel = Part<Label>("cooldownTimerLabel");
}

void AdCooldown::Show(ITimeService& timeService, bool isUsed) {
    _timeService = &timeService;
    SetActive(isUsed);
    // Not read here: a reward is handed over first, and its wait starts later in the same frame.
    SetUpdating(isUsed, EUpdatePhase::Late);
}

void AdCooldown::LateUpdate() {
    const auto seconds = static_cast<std::int64_t>(_timeService->RemainTime(TimeKeys::AD_COOLDOWN).TotalSeconds());
    if (seconds > 0) {
        _cooldownTimerLabel->SetText(std::to_string(seconds) + SECONDS);
    } else {
        SetActive(false);
    }
}

} // namespace Pellory
