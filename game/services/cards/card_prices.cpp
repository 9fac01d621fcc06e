#include "game/services/cards/card_prices.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/data/keys/remote_config_key.h"
#include "game/services/abstraction/i_remote_service.h"

namespace Pellory {
namespace {

/// The remote ranges keep factors above zero and exponents at zero or above; a price that wrapped round to a negative
/// number at a high level would pay the player.
int TimesPower(int factor, int base, int exponent) {
    const double price = factor * std::pow(base, exponent);
    return static_cast<int>(std::min<double>(std::round(price), std::numeric_limits<int>::max()));
}

} // namespace

int CardPrices::Cards(IRemoteService& remoteService, int level) {
    return TimesPower(remoteService.GetIntValue(RemoteConfigKey::CardBFactor), level,
                      remoteService.GetIntValue(RemoteConfigKey::CardPower));
}

int CardPrices::Gems(IRemoteService& remoteService, int level) {
    return TimesPower(remoteService.GetIntValue(RemoteConfigKey::GemCardBase),
                      remoteService.GetIntValue(RemoteConfigKey::GemCardPower), level);
}

} // namespace Pellory
