#pragma once

namespace Orvane::inline AdDomain {

/// Marks the adapter of a network's banners.
class IAdBannerHandler {
public:
    virtual ~IAdBannerHandler() = default;
};

/// Marks the adapter of a network's native banners.
class IAdNativeBannerHandler {
public:
    virtual ~IAdNativeBannerHandler() = default;
};

} // namespace Orvane::inline AdDomain
