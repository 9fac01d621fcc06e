#include "game/services/app/rate_us_service.h"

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
    if (IsRateUsViewed()) {
        return;
    }
    _screen->ShowScreen("RateUsScreen", ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
    _storage->SetValue(LevelShownKey(), true);
}

std::string RateUsService::LevelShownKey() const {
    return "RateUsShownInLevel_" + std::to_string(_levelService->ActiveLevelIndex());
}

} // namespace Pellory
