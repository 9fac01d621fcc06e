#pragma once

#include "engine/base/delegate.h"

namespace Orvane {

/// A social network's client, which may cover the game with dialogs of its own.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    /// `onDone` is called whether or not it worked; `onHideGame` is told whether the game is shown.
    virtual void Initialize(Action<> onDone, Action<bool> onHideGame) = 0;
    virtual void ActivateApp() = 0;
};

} // namespace Orvane
