/*
 * Turns one call from the game into one call on each handler that has the matching capability. The
 * free functions pick a list from IAnalytic and hand it to FanOut together with the interface
 * method to run; the tagged CustomEvent filters its list itself. Nothing is stored here, handlers
 * run one after another in list order, and an empty list makes the event vanish silently.
 */
#include "framework/presentation/analytic/analytic_extension.h"

#include "framework/presentation/analytic/i_analytic_handler.h"

namespace Orvane::inline AnalyticDomain {

namespace AnalyticExtension {
namespace {

// Calls the given interface method on all handlers of the list. The arguments are taken by const
// reference and never moved from, because the same values must still be intact for the next
// handler. Nothing is caught: an exception from one handler keeps the event from those after it.
template <class Capability, class Method, class... Args>
void FanOut(std::span<Capability* const> handlers, Method method, const Args&... args) {
    for (Capability* handler : handlers) {
        (handler->*method)(args...);
    }
}

} // namespace

void StartLevelEvent(const IAnalytic& analytic, std::string_view levelId, int levelIndex, std::optional<int> score) {
    FanOut(analytic.LevelAnalytics(), &ILevelAnalytic::StartLevel, levelId, levelIndex, score);
}

void CompleteLevelEvent(const IAnalytic& analytic, std::string_view levelId, int levelIndex, std::optional<int> score) {
    FanOut(analytic.LevelAnalytics(), &ILevelAnalytic::LevelCompleted, levelId, levelIndex, score);
}

void StartQuestEvent(const IAnalytic& analytic, std::string_view name, std::string_view type, std::string_view levelId,
                     int levelIndex) {
    FanOut(analytic.QuestAnalytics(), &IQuestAnalytic::QuestStart, name, type, levelId, levelIndex);
}

void QuestDoneEvent(const IAnalytic& analytic, std::string_view name, std::string_view type, std::string_view levelId,
                    int levelIndex, const IReward* reward) {
    // The reward pointer is passed on untouched, so a null one reaches the handlers as null.
    FanOut(analytic.QuestAnalytics(), &IQuestAnalytic::QuestDone, name, type, levelId, levelIndex, reward);
}

void CustomEvent(const IAnalytic& analytic, std::string_view eventName) {
    // The handlers still get a parameter list, but an empty one.
    FanOut(analytic.CustomAnalytics(), &ICustomAnalytic::CustomEvent, eventName, EventParameters());
}

void CustomEvent(const IAnalytic& analytic, std::string_view eventName, std::string_view param1Name, Value param1) {
    // The value was passed by value, so its content can be moved into the array instead of copied.
    // The array is local and is gone once FanOut has returned.
    const EventParameter parameters[] = {{param1Name, std::move(param1.held)}};
    FanOut(analytic.CustomAnalytics(), &ICustomAnalytic::CustomEvent, eventName, EventParameters(parameters));
}

void CustomEvent(const IAnalytic& analytic, std::string_view eventName, std::string_view param1Name, Value param1,
                 std::string_view param2Name, Value param2) {
    const EventParameter parameters[] = {{param1Name, std::move(param1.held)}, {param2Name, std::move(param2.held)}};
    FanOut(analytic.CustomAnalytics(), &ICustomAnalytic::CustomEvent, eventName, EventParameters(parameters));
}

void CustomEvent(const IAnalytic& analytic, std::string_view eventName, std::string_view param1Name, Value param1,
                 std::string_view analyticType) {
    const EventParameter parameters[] = {{param1Name, std::move(param1.held)}};
    for (ICustomAnalytic* handler : analytic.CustomAnalytics()) {
        // ICustomAnalytic has no tag, so the cast goes sideways to the IAnalyticHandler side of
        // the same object. AnalyticSystem finds its custom handlers among IAnalyticHandler
        // objects, which makes this succeed; another IAnalytic must keep that rule, or the cast
        // throws std::bad_cast.
        if (dynamic_cast<IAnalyticHandler&>(*handler).AnalyticType() == analyticType) {
            handler->CustomEvent(eventName, parameters);
        }
    }
}

void SpendGem(const IAnalytic& analytic, int count, std::string_view spendType, std::string_view spendMeta) {
    // The currency name is fixed here, and the count is passed on as given, without a sign change.
    FanOut(analytic.ResourceAnalytics(), &IResourceAnalytic::SpendCurrency, "Gem", count, spendType, spendMeta);
}

void LoadAdSucessEvent(const IAnalytic& analytic, std::string_view adType) {
    FanOut(analytic.AdAnalytics(), &IAdAnalytic::LoadAdSuccess, adType);
}

void LoadAdFailEvent(const IAnalytic& analytic, std::string_view adType, int errorCode, std::string_view errorMessage) {
    FanOut(analytic.AdAnalytics(), &IAdAnalytic::LoadAdFailed, adType, errorCode, errorMessage);
}

void ShowAdSuccessEvent(const IAnalytic& analytic, std::string_view adType, std::string_view placement,
                        std::string_view adSource, std::string_view responseId) {
    FanOut(analytic.AdAnalytics(), &IAdAnalytic::ShowAdSuccess, adType, placement, adSource, responseId);
}

void ShowAdFailEvent(const IAnalytic& analytic, std::string_view adType, std::string_view placement, int errorCode,
                     std::string_view errorMessage) {
    FanOut(analytic.AdAnalytics(), &IAdAnalytic::ShowAdFailed, adType, placement, errorCode, errorMessage);
}

void AdRevenueEvent(const IAnalytic& analytic, std::string_view adType, std::string_view adSource,
                    std::string_view currency, double value, std::string_view precision) {
    FanOut(analytic.AdAnalytics(), &IAdAnalytic::AdRevenue, adType, adSource, currency, value, precision);
}

} // namespace AnalyticExtension

} // namespace Orvane::inline AnalyticDomain
