#pragma once

#include "framework/core/storage/i_storage_item.h"

namespace Orvane::inline StorageDomain {

/// Marks a game's main save model.
class IDefaultDataModel : public IStorageItem {};

} // namespace Orvane::inline StorageDomain
