#pragma once

#include <string>
#include <string_view>

#include "framework/core/storage/i_storage_item.h"

namespace Orvane::inline StorageDomain {

/// Turns save models into JSON text and back.
class IStorageSerializationHandler {
public:
    virtual ~IStorageSerializationHandler() = default;

    /// Fills a new model. Throws when the text is not JSON of the model's shape.
    virtual void Deserialize(std::string_view dataString, IStorageItem& model) = 0;
    virtual std::string Serialize(const IStorageItem& input) = 0;
};

} // namespace Orvane::inline StorageDomain
