#pragma once

#include <string_view>

#include "framework/presentation/ui/ui_types.h"

namespace Orvane::inline UIDomain {

/// Short messages that go away by themselves.
class IToast {
public:
    virtual ~IToast() = default;

    virtual void ShowToast(std::string_view context, float lifeTime) = 0;
    /// Successive ones climb from that place, each in a view of its own.
    virtual void ShowToast(std::string_view context, EToastPlace typeMessage, float lifeTime) = 0;
};

} // namespace Orvane::inline UIDomain
