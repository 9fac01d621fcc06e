#pragma once

#include <string_view>

#include "engine/base/geometry.h"

namespace Orvane::inline UIDomain {

/// The view of one toast. It hides itself.
class IToastItem {
public:
    virtual ~IToastItem() = default;

    virtual bool Activation() const = 0;
    virtual void SetActivation(bool activation) = 0;
    /// On the canvas.
    virtual Vector2 Position() const = 0;
    virtual void SetPosition(Vector2 position) = 0;
    virtual void SetData(std::string_view context) = 0;
    virtual void Initialization() = 0;
};

} // namespace Orvane::inline UIDomain
