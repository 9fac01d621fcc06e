/*
 * Polls a remote value until it permits attribution, then starts the service and ends the polling.
 * Independently of that, the fixed update adds up time and sends an event for each full minute.
 * The constructor registers the update, whereas polling begins only with Initialization.
 */
#include "game/handlers/analytics/analytic_manager.h"

#include "engine/base/text.h"
#include "engine/scene/frame_time.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/keys/analytic_types.h"
#include "game/data/keys/variable_key.h"
#include "game/services/abstraction/i_remote_service.h"

namespace Pellory {
namespace {

constexpr std::string_view ATTRIBUTION_INIT_REMOTE_KEY = "attribution_init";
constexpr float CHECK_INTERVAL_SECONDS = 5.0f;
// At 5 seconds apart, 200 checks span about 1000 seconds, or nearly 17 minutes.
constexpr int MAX_CHECKS = 200;
constexpr float SECONDS_PER_MINUTE = 60.0f;

} // namespace

AnalyticManager::AnalyticManager(IVariableDatabase& variableDatabase, IUpdateTask& updateTask, IAnalytic& analytic,
                                 ITimerTask& timerTask, IRemoteService& remoteService, IAttributionService& attribution)
    : _variableDatabase(variableDatabase),
      _analytic(analytic),
      _timerTask(timerTask),
      _remoteService(remoteService),
      _attribution(attribution) {
    updateTask.RegisterFixedUpdateTask({this, &AnalyticManager::ManagerUpdate});
}

void AnalyticManager::Initialization() {
    _timerTask.StartRepeatTimerTask({this, &AnalyticManager::AttributionInitCheck}, CHECK_INTERVAL_SECONDS, MAX_CHECKS);
}

void AnalyticManager::AttributionInitCheck() {
    // Lower-casing first lets "OK" and "Ok" pass as well; any other text leaves the polling
    // running.
    if (ToLower(_remoteService.GetStringRemoteValue(ATTRIBUTION_INIT_REMOTE_KEY)) == "ok") {
        InitializeAttribution();
    }
}

void AnalyticManager::InitializeAttribution() {
    const auto developerKey = _variableDatabase.GetVariable<std::string>(VariableKey::AttributionDevKey);
    if (!developerKey.empty()) {
        _attribution.Initialize(developerKey, {});
        _attribution.Start();
    }
    // Stops the polling even when the key is empty, since further checks would read the same
    // variable. The object and method must match those given in Initialization.
    _timerTask.StopRepeatTimerTask({this, &AnalyticManager::AttributionInitCheck});
}

void AnalyticManager::ManagerUpdate() {
    _timer += FrameTime::FIXED_STEP;
    if (_timer >= SECONDS_PER_MINUTE) {
        _timer = 0.0f;
        // The count is raised before it is sent, so the first event carries 1 and the next one 2.
        AnalyticExtension::CustomEvent(_analytic, "timer", "minuets", ++_playedMinuets, AnalyticTypes::ATTRIBUTION);
    }
}

} // namespace Pellory
