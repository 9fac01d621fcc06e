#pragma once

#include <string>
#include <tuple>

#include "framework/core/storage/i_storage.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/services/abstraction/i_rate_us_service.h"

namespace Pellory {

class ILevelService;

/// Remembers in which restaurants the player has been asked for a rating.
class RateUsService final : public IRateUsService {
public:
    auto Injected() { return std::tie(_levelService, _screen, _storage); }

    bool IsRateUsViewed() const override;
    void ShowRateUs() override;

private:
    std::string LevelShownKey() const;

    ILevelService* _levelService = nullptr;
    IScreenStack* _screen = nullptr;
    IStorage* _storage = nullptr;
};

} // namespace Pellory
