#pragma once

#include "engine/base/json.h"
#include "framework/core/storage/i_storage_item.h"
#include "framework/core/storage/i_storage_serialization_handler.h"
#include "game/pellory.h"

namespace Pellory {

/// Save models as compact JSON. It has no state, so workers may share it.
class DefaultJsonHandler final : public IStorageSerializationHandler {
public:
    void Deserialize(std::string_view dataString, IStorageItem& model) override { FromJson(dataString, model); }
    std::string Serialize(const IStorageItem& input) override { return ToJson(input); }
};

} // namespace Pellory
