/*
 * Offers the functions through which game code reports events, so that it need not walk the
 * handler lists of IAnalytic itself. Callers pass plain text or numbers for custom parameters, and
 * Value converts them implicitly to the type that EventParameter stores. The IAnalytic argument
 * supplies the receivers, so no setup call on this namespace is needed.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/presentation/analytic/i_analytic.h"

namespace Orvane::inline AnalyticDomain {

/// Sends one event to every handler that understands it.
namespace AnalyticExtension {

/// The value of a custom event's parameter: any text or number.
struct Value {
    // Copies the text into a string of its own, so the caller's buffer may go away after the call.
    template <std::convertible_to<std::string_view> Text>
    Value(const Text& text) : held(std::string(text)) {}
    // Widens integers to 64 bits. As a template it matches an int exactly, which keeps whole
    // numbers from turning into doubles; a bool also lands here, so true is held as 1.
    template <std::integral Integer>
    Value(Integer number) : held(static_cast<std::int64_t>(number)) {}
    // A float comes here too, widened to double.
    Value(double number) : held(number) {}

    // Has the very type of EventParameter::value, so it can be moved into a parameter without
    // conversion.
    decltype(EventParameter::value) held;
};

// Leaving out the score sends an empty optional, which handlers can tell from a score of 0.
void StartLevelEvent(const IAnalytic& analytic, std::string_view levelId, int levelIndex,
                     std::optional<int> score = {});
void CompleteLevelEvent(const IAnalytic& analytic, std::string_view levelId, int levelIndex,
                        std::optional<int> score = {});
void StartQuestEvent(const IAnalytic& analytic, std::string_view name, std::string_view type, std::string_view levelId,
                     int levelIndex);
void QuestDoneEvent(const IAnalytic& analytic, std::string_view name, std::string_view type, std::string_view levelId,
                    int levelIndex, const IReward* reward);

void CustomEvent(const IAnalytic& analytic, std::string_view eventName);
void CustomEvent(const IAnalytic& analytic, std::string_view eventName, std::string_view param1Name, Value param1);
void CustomEvent(const IAnalytic& analytic, std::string_view eventName, std::string_view param1Name, Value param1,
                 std::string_view param2Name, Value param2);
/// Only to the handlers whose tag is exactly `analyticType`.
void CustomEvent(const IAnalytic& analytic, std::string_view eventName, std::string_view param1Name, Value param1,
                 std::string_view analyticType);

void SpendGem(const IAnalytic& analytic, int count, std::string_view spendType, std::string_view spendMeta);

void LoadAdSucessEvent(const IAnalytic& analytic, std::string_view adType);
void LoadAdFailEvent(const IAnalytic& analytic, std::string_view adType, int errorCode, std::string_view errorMessage);
void ShowAdSuccessEvent(const IAnalytic& analytic, std::string_view adType, std::string_view placement,
                        std::string_view adSource, std::string_view responseId);
void ShowAdFailEvent(const IAnalytic& analytic, std::string_view adType, std::string_view placement, int errorCode,
                     std::string_view errorMessage);
void AdRevenueEvent(const IAnalytic& analytic, std::string_view adType, std::string_view adSource,
                    std::string_view currency, double value, std::string_view precision);

} // namespace AnalyticExtension

} // namespace Orvane::inline AnalyticDomain
