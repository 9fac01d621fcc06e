/*
 * Declares the link between the game's timers, its remote values and the attribution service. The
 * dependencies are kept as references, except for the update task, which is needed only while the
 * constructor registers ManagerUpdate. Initialization has to be called separately, or the
 * attribution service is not started.
 */
#pragma once

#include "framework/core/injection/needs.h"
#include "framework/core/resource/i_variable_database.h"
#include "framework/core/task/i_timer_task.h"
#include "framework/core/task/i_update_task.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "game/pellory.h"
#include "platform/ports/i_attribution_service.h"

namespace Pellory {

class IRemoteService;

/// Starts the attribution service once a remote value allows it, and tells it of every minute played.
class AnalyticManager final : public Trackable {
public:
    using Dependencies =
        Needs<IVariableDatabase&, IUpdateTask&, IAnalytic&, ITimerTask&, IRemoteService&, IAttributionService&>;

    AnalyticManager(IVariableDatabase& variableDatabase, IUpdateTask& updateTask, IAnalytic& analytic,
                    ITimerTask& timerTask, IRemoteService& remoteService, IAttributionService& attribution);
    void Initialization();

    // For a conversion listener. The service is started without one.
    void OnConversionDataSuccess(std::string_view data) { _attribution.WriteLog("OnConversionDataSuccess", data); }
    void OnConversionDataFail(std::string_view error) { _attribution.WriteLog("OnConversionDataFail", error); }
    void OnAppOpenAttribution(std::string_view /*data*/) {}
    // Writes the error to the service's log and changes no state here.
    void OnAppOpenAttributionFailure(std::string_view error) {
        _attribution.WriteLog("OnAppOpenAttributionFailure", error);
    }

private:
    void AttributionInitCheck();
    void InitializeAttribution();
    void ManagerUpdate();

    IVariableDatabase& _variableDatabase;
    IAnalytic& _analytic;
    ITimerTask& _timerTask;
    IRemoteService& _remoteService;
    IAttributionService& _attribution;
    // Seconds since the last reported minute. It falls back to zero when it reaches 60.
    float _timer = 0.0f;
    // Counts from zero for each new object, as nothing here saves or restores it.
    int _playedMinuets = 0;
};

} // namespace Pellory
