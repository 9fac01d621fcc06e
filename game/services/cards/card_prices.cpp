#include "game/services/cards/card_prices.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/data/keys/remote_config_key.h"
#include "game/services/abstraction/i_remote_service.h"

namespace Pellory {
namespace {

/// A price that wrapped round to a negative number would pay the player.
int TimesPower(int factor, int base, int exponent) {
    if (factor <= 0) {
        return 0;
    }
    const double price = factor * std::pow(base, std::max(exponent, 0));
    return static_cast<int>(std::clamp<double>(std::round(price), 0, std::numeric_limits<int>::max()));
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
