#pragma once

#include <memory>
#include <string>

#include "engine/base/task.h"
#include "framework/presentation/ui/ui_main_config.h"

namespace Orvane::inline UIDomain {

/// Where the screen system gets its configuration.
class IUIResources {
public:
    virtual ~IUIResources() = default;

    virtual Task<std::shared_ptr<const UIMainConfig>> LoadResourceAsync(std::string assetName) = 0;
};

} // namespace Orvane::inline UIDomain
