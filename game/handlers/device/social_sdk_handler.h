#pragma once

#include "framework/core/injection/needs.h"
#include "game/pellory.h"
#include "platform/ports/i_social_sdk.h"

namespace Orvane {
class Engine;
}

namespace Pellory {

/// Starts the social network's client, and pauses the game while that covers it.
class SocialSdkHandler final : public Trackable {
public:
    using Dependencies = Needs<Engine&, ISocialSdk&>;

    SocialSdkHandler(Engine& engine, ISocialSdk& sdk) : _engine(engine), _sdk(sdk) {}
    void Initialization();

private:
    void InitCallback();
    void OnHideGame(bool isGameShown);

    Engine& _engine;
    ISocialSdk& _sdk;
};

} // namespace Pellory
