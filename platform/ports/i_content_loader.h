#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/json.h"
#include "engine/base/task.h"

namespace Orvane {

/// The bringing of one key's content to the device.
class IContentDownload {
public:
    virtual ~IContentDownload() = default;

    virtual bool IsDone() const = 0;
    /// From 0 to 1; exactly 1 only when the content is complete on the device.
    virtual float Progress() const = 0;
    /// Yields whether the content arrived.
    virtual Task<bool> Completion() = 0;
};

/// Content that is addressed by key and may have to be downloaded. Keys can come from outside, so they are only ever
/// looked up in the catalogue. Downloaded content is an engine asset of its key's name.
class IContentLoader {
public:
    virtual ~IContentLoader() = default;

    /// Done at once for content that is already on the device.
    virtual std::shared_ptr<IContentDownload> Download(std::string_view key) = 0;
    /// Yields none when the catalogue has no such key.
    virtual Task<std::optional<JsonView>> Load(std::string key) = 0;
    virtual void ClearCache(std::string_view key) = 0;
};

} // namespace Orvane
