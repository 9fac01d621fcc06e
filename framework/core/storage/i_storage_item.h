#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/json.h"

namespace Orvane::inline StorageDomain {

/// A save model: a record with a file of its own. It needs a constructor without parameters.
class IStorageItem {
public:
    virtual ~IStorageItem() = default;

    virtual bool IsEncrypt() const = 0;
    /// The file name inside the storage folder.
    virtual std::string_view ModelName() const = 0;
    virtual bool IsChanged() const = 0;
    /// Grows with every change, so that a save can tell whether the model changed after it was encoded.
    virtual std::uint64_t ChangeCount() const = 0;
    /// The file lacked something that the model cannot do without.
    virtual bool IsInvalid() const = 0;
    virtual void SetAsSaved() = 0;
    /// Gives a new or invalid model its default content.
    virtual void Initialization() = 0;

    virtual void Fields(Archive& archive) = 0;
};

} // namespace Orvane::inline StorageDomain
