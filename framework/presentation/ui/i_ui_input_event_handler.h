#pragma once

namespace Orvane::inline UIDomain {

/// Marks a game's receiver of interface input.
class IUIInputEventHandler {
public:
    virtual ~IUIInputEventHandler() = default;
};

} // namespace Orvane::inline UIDomain
