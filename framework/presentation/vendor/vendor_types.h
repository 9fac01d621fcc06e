/*
 * Names the product kinds, the vendors and the market providers that the vendor code tells apart.
 */
#pragma once

#include "engine/base/enum.h"

namespace Orvane::inline VendorDomian {

ORVANE_ENUM(ProductType, Consumable = 0, NonConsumable);
ORVANE_ENUM(EVendorType, None = 0, LocalStore, Google, Apple, RegionalStore, Windows);
ORVANE_ENUM(EMarketProvider, None = -1, Gateway = 1);

} // namespace Orvane::inline VendorDomian
