/*
 * Finishes initialization in an action posted to the engine, setting the flag before onDone so the
 * callback already sees it.
 */
#include "platform/local/local_social_sdk.h"

#include "engine/scene/engine.h"

namespace Orvane {

void LocalSocialSdk::Initialize(Action<> onDone, Action<bool> onHideGame) {
    _onHideGame = std::move(onHideGame);
    const auto finish = [this, onDone] {
        _isInitialized = true;
        onDone();
    };
    _engine.Post({this, finish});
}

} // namespace Orvane
