#pragma once

namespace Pellory {

class IRemoteService;

/// What it costs to raise a hero or a decoration from `level` to the next. Prices stop at the largest int.
namespace CardPrices {

int Cards(IRemoteService& remoteService, int level);
int Gems(IRemoteService& remoteService, int level);

} // namespace CardPrices

} // namespace Pellory
