#include "game/services/app/rate_us_service.h"

#include <utility>

#include "game/services/abstraction/i_level_service.h"

namespace Pellory {
namespace {

constexpr int FIRST_ASKING_LEVEL_INDEX = 2;

} // namespace

bool RateUsService::IsRateUsViewed() const {
    const bool isShownInLevel = _storage->GetValue(LevelShownKey(), false);
    return isShownInLevel || _levelService->IsRateUsSeen() ||
           _levelService->ActiveLevelIndex() < FIRST_ASKING_LEVEL_INDEX;
}

void RateUsService::ShowRateUs() {
    // Asked in the middle of a popup, a shop or a chest, the player would lose their place; wait until they are back.
    SetWaiting(true);
    ShowWhenOnMainScreen();
}

void RateUsService::ShowWhenOnMainScreen() {
    if (_screen->OpenScreenCount() > 1) {
        return;
    }
    SetWaiting(false);
    // Decided only here, as it would be shown: a renovation while it waited moves the question to the next
    // restaurant, where it counts as that one's.
    if (IsRateUsViewed()) {
        return;
    }
    _screen->ShowScreen("RateUsScreen", ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
    _storage->SetValue(LevelShownKey(), true);
}

void RateUsService::SetWaiting(bool isWaiting) {
    if (std::exchange(_isWaiting, isWaiting) == isWaiting) {
        return;
    }
    if (isWaiting) {
        _updateTask->RegisterUpdateTask({this, &RateUsService::ShowWhenOnMainScreen});
    } else {
        _updateTask->UnRegisterUpdateTask({this, &RateUsService::ShowWhenOnMainScreen});
    }
}

std::string RateUsService::LevelShownKey() const {
    return "RateUsShownInLevel_" + std::to_string(_levelService->ActiveLevelIndex());
}

} // namespace Pellory
