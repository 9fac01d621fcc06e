#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/date_time.h"
#include "engine/ui/label.h"
#include "game/services/abstraction/i_user_interface_service.h"

namespace Pellory {

/// A label that can be given the time left every frame, and formats it only when the second changes.
class FestivalCountdown {
public:
    void Initialize(Label& label, const IUserInterfaceService& userInterfaceService) {
        _label = &label;
        _userInterfaceService = &userInterfaceService;
    }

    void Show(TimeSpan remaining) {
        const std::int64_t seconds = remaining.Ticks() / TimeSpan::TICKS_PER_SECOND;
        if (seconds != _shownSeconds) {
            _shownSeconds = seconds;
            _label->SetText(_userInterfaceService->FestivalTimeFormat(remaining));
        }
    }

    /// Formats it again whatever it was, as a change of language asks.
    void Reformat(TimeSpan remaining) {
        _shownSeconds.reset();
        Show(remaining);
    }

private:
    Label* _label = nullptr;
    const IUserInterfaceService* _userInterfaceService = nullptr;
    std::optional<std::int64_t> _shownSeconds;
};

} // namespace Pellory
