#pragma once

#include <string_view>

#include "engine/base/signal.h"

namespace Orvane::inline StorageDomain {

/// Drives the saving.
class IStorageOperation {
public:
    virtual ~IStorageOperation() = default;

    /// Told of every write that failed.
    virtual Signal<std::string_view>& LogErrorListener() = 0;
    /// Call every frame. Once the interval has passed, each call writes at most one model.
    virtual void StorageUpdate(float deltaTime) = 0;
    virtual void ForceSave() = 0;
    /// Nothing more is written in this run, for when the models can no longer be trusted.
    virtual void StopSaving() = 0;
};

} // namespace Orvane::inline StorageDomain
