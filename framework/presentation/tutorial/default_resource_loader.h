#pragma once

#include <memory>
#include <vector>

#include "framework/presentation/tutorial/i_tutorial_resource_loader.h"
#include "framework/presentation/tutorial/tutorial_session_types.h"

namespace Orvane {
class Assets;
} // namespace Orvane

namespace Orvane::inline TutorialDomain {

/// Makes sessions from the built-in assets. A released session may still be running, or have calls pending, so all
/// are kept to the end; there are only ever a few.
class DefaultResourceLoader final : public ITutorialResourceLoader {
public:
    DefaultResourceLoader(Assets& assets, const TutorialSessionTypes* types) : _assets(assets), _types(types) {}

    ITutorialSession* LoadResource(std::string_view assetName) override;
    void ReleaseTutorialResource(ITutorialSession&) override {}

private:
    Assets& _assets;
    const TutorialSessionTypes* _types;
    std::vector<std::unique_ptr<TutorialSessionData>> _sessions;
};

} // namespace Orvane::inline TutorialDomain
