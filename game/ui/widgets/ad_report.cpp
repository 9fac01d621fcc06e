/*
 * Sends the analytics events for the start and finish of a rewarded ad, and for one watched in a
 * festival. The functions keep no state, so the caller decides when each is due.
 */
#include "game/ui/widgets/ad_report.h"

#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/keys/analytic_keys.h"
#include "game/services/abstraction/i_gameplay_service.h"

namespace Pellory {

void AdReport::Started(const IAnalytic& analytic, std::string_view reason) {
    AnalyticExtension::CustomEvent(analytic, AnalyticKeys::RV, AnalyticKeys::RV_REASON_PARAM, reason);
    // A second event for the same start, with the reason built into its key instead of sent as a
    // parameter.
    AnalyticExtension::CustomEvent(analytic, AnalyticKeys::CreateRewardedAdKey(reason));
}

void AdReport::Finished(const IAnalytic& analytic, std::string_view reason) {
    AnalyticExtension::CustomEvent(analytic, AnalyticKeys::RV_FINISH, AnalyticKeys::RV_REASON_PARAM, reason);
}

void AdReport::WatchedInFestival(const IAnalytic& analytic, const IGameplayService& gameplay,
                                 std::string_view parameter) {
    if (gameplay.CurrentGameplayType() == EGamplayType::Festival) {
        // The same text fills both places that hold the parameter's name and its value in the
        // calls above.
        AnalyticExtension::CustomEvent(analytic, AnalyticKeys::Festival::IN_FESTIVAL_AD_WATCH, parameter, parameter);
    }
}

} // namespace Pellory
