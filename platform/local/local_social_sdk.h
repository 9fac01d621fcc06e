#pragma once

#include "platform/ports/i_social_sdk.h"

namespace Orvane {

class Engine;

/// A social network's client that starts, counts activations and talks to nobody.
class LocalSocialSdk final : public ISocialSdk, public Trackable {
public:
    explicit LocalSocialSdk(Engine& engine) : _engine(engine) {}

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(Action<> onDone, Action<bool> onHideGame) override;
    void ActivateApp() override { ++_activationCount; }

    int ActivationCount() const { return _activationCount; }
    /// For tests: acts as if a dialog had opened or closed.
    void SetCoveringGame(bool isCovering) { _onHideGame(!isCovering); }

private:
    Engine& _engine;
    Action<bool> _onHideGame;
    bool _isInitialized = false;
    int _activationCount = 0;
};

} // namespace Orvane
