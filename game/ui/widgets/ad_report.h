#pragma once

#include <string_view>

#include "framework/presentation/analytic/i_analytic.h"
#include "game/pellory.h"

namespace Pellory {

class IGameplayService;

/// The analytics events that go with a rewarded ad.
namespace AdReport {

void Started(const IAnalytic& analytic, std::string_view reason);
void Finished(const IAnalytic& analytic, std::string_view reason);
/// Sends nothing outside a festival's restaurant.
void WatchedInFestival(const IAnalytic& analytic, const IGameplayService& gameplay, std::string_view parameter);

} // namespace AdReport

} // namespace Pellory
