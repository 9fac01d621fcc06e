/*
 * Starts the social SDK, or only activates the app if the SDK is already running, and stops game
 * time while the game is hidden.
 */
#include "game/handlers/device/social_sdk_handler.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace Pellory {

void SocialSdkHandler::Initialization() {
    if (_sdk.IsInitialized()) {
        _sdk.ActivateApp();
    } else {
        _sdk.Initialize({this, &SocialSdkHandler::InitCallback}, {this, &SocialSdkHandler::OnHideGame});
    }
}

void SocialSdkHandler::InitCallback() {
    // The callback carries no result, so the SDK is asked whether it really started.
    if (_sdk.IsInitialized()) {
        _sdk.ActivateApp();
    } else {
        Log::Warning("The social SDK failed to initialise");
    }
}

// The argument is true when the game is visible again, the reverse of what the method's name
// suggests.
void SocialSdkHandler::OnHideGame(bool isGameShown) {
    _engine.SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

} // namespace Pellory
