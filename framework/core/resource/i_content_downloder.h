#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/base/delegate.h"
#include "framework/core/resource/asset_bundle.h"

namespace Orvane::inline ResourceDomain {

/// Brings bundles from a content server to the device, and loads them from there.
class IContentDownloder {
public:
    /// Takes the bundle, or null, and its name.
    using BundleCallback = Action<std::shared_ptr<const AssetBundle>, std::string_view>;

    virtual ~IContentDownloder() = default;

    virtual int DownloadTableCount() const = 0;
    /// Restarts stopped downloads and starts wanted ones.
    virtual void RefreshContentsDownloadState() = 0;
    /// From 0 to 1, or -1 when nothing is known of the bundle.
    virtual float GetDownloadProgress(std::string_view bundleName) const = 0;
    /// `onStart` learns whether the server answered; it is not called for a download that is already running.
    virtual void ForceDownload(std::string_view bundleName, Action<bool> onStart) = 0;
    virtual bool IsContentExist(std::string_view bundleName) const = 0;
    virtual void Initialization(std::string_view mainServerAddress, bool isAutoDownload) = 0;
    virtual void RegisterForCallbacks(Action<std::string_view> downloadComplete,
                                      Action<std::string_view> downloadStop) = 0;
    /// True when the bundle is on the device: the callback follows on a later frame. Otherwise it becomes wanted.
    virtual bool RequestContentAsync(std::string_view bundleName, std::uint32_t crc,
                                     BundleCallback onRemoteBundleLoadDone) = 0;
    virtual void RemoveContext(std::string_view bundleName) = 0;
};

} // namespace Orvane::inline ResourceDomain
