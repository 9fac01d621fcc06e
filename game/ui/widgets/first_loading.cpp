/*
 * Drives the loading bar in two stages, with _targetValue as the state: a random mark, then FULL
 * once LoadLevelDone is called, then FINISHED. Update moves the bar towards the target and, at
 * 100, starts Finish, which removes the splash and reports back through the callback from
 * Initialization.
 */
#include "game/ui/widgets/first_loading.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/keys/localize_key.h"

namespace Pellory {

namespace {

constexpr int LOWEST_MARK = 80;
constexpr int HIGHEST_MARK = 91;
constexpr float PERCENT_PER_SECOND = 30.0f;
constexpr float LINGER_SECONDS = 0.05f;

} // namespace

void FirstLoading::Configure(const JsonView&) {
    _loadingPercent = Part<Label>("percent");
    _loadingBar = Part<Image>("bar/fill");
    _loadingLabel = Part<Label>("caption");
}

void FirstLoading::Awake() {
    _targetValue = GetEngine().Rng().Range(LOWEST_MARK, HIGHEST_MARK + 1);
    SetUpdating(true);
}

void FirstLoading::Initialization(ILocalize& localize, Action<> onDone) {
    _onLoadingDone = std::move(onDone);
    _loadingLabel->SetText(localize.GetTermTranslation(LocalizeKey::Loading));
    _percentText = localize.GetTermTranslation(LocalizeKey::Percent);
}

void FirstLoading::LoadLevelDone() {
    // A call after the bar has filled must not bring the target back to FULL, or IsLevelLoad would
    // be true again.
    if (_targetValue != FINISHED) {
        _targetValue = FULL;
    }
}

void FirstLoading::Update() {
    // At 30 percent a second a mark of 90 is reached after 3 seconds; the minimum then holds the
    // bar there until the target rises.
    _currentValue = std::min(_currentValue + PERCENT_PER_SECOND * DeltaTime(), static_cast<float>(_targetValue));
    _loadingBar->SetFillAmount(_currentValue / FULL);
    if (!_percentText.empty()) {
        // The length of PERCENT_FORMAT, 2, is the least number of digits: 7.4 becomes 07, and 100
        // keeps its three.
        _loadingPercent->SetText(ReplaceAll(_percentText, PERCENT_VALUE,
                                            fmt::format("{:0{}}", std::lround(_currentValue), PERCENT_FORMAT.size())));
    }
    if (_currentValue >= FULL) {
        _targetValue = FINISHED;
        // Stops further updates, so Finish is started only once.
        SetUpdating(false);
        StartRoutine(Finish());
    }
}

Routine FirstLoading::Finish() {
    co_await WaitForSeconds(LINGER_SECONDS);
    Object().Destroy();
    _onLoadingDone();
}

} // namespace Pellory
