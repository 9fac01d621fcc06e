/*
 * Makes a session from a named asset, and gives null without a type table, the asset or a "type"
 * in its document.
 */
#include "framework/presentation/tutorial/default_resource_loader.h"

#include "engine/assets/assets.h"

namespace Orvane::inline TutorialDomain {

ITutorialSession* DefaultResourceLoader::LoadResource(std::string_view assetName) {
    if (!_types || !_assets.Has(assetName) || !_assets.Document(assetName)["type"]) {
        return nullptr;
    }
    // Each call that gets here reads another session, even for a repeated name.
    TutorialSessionData& session = *_sessions.emplace_back(_types->Read(_assets.Document(assetName)));
    session.SetAssetName(assetName);
    return &session;
}

} // namespace Orvane::inline TutorialDomain
