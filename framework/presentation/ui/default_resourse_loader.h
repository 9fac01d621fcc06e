#pragma once

#include "engine/base/trackable.h"
#include "framework/presentation/ui/i_ui_resources.h"

namespace Orvane {
class Engine;
} // namespace Orvane

namespace Orvane::inline UIDomain {

/// Reads the configuration from the built-in assets.
class DefaultResourseLoader final : public IUIResources, public Trackable {
public:
    explicit DefaultResourseLoader(Engine& engine) : _engine(engine) {}

    Task<std::shared_ptr<const UIMainConfig>> LoadResourceAsync(std::string assetName) override;

private:
    Engine& _engine;
};

} // namespace Orvane::inline UIDomain
