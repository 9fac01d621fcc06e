#pragma once

#include "engine/base/trackable.h"
#include "engine/scene/frame_time.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "game/pellory.h"

namespace Orvane {
class Button;
} // namespace Orvane

namespace Pellory {

class ICurrencyService;
class IRemoteService;

/// A tester's shortcut: a run of quick taps pays coins and gems. It is dead unless a remote switch turns it on.
class CheatButton final : public Trackable {
public:
    CheatButton(Button& button, ICurrencyService& currencyService, IRemoteService& remoteService, IAnalytic& analytic);

    void CheatButtonClicked();
    void GiveReward();

private:
    ICurrencyService& _currencyService;
    IAnalytic& _analytic;
    const FrameTime& _time;
    int _clicks = 0;
    double _lastTimeClicked = 0.0;
};

} // namespace Pellory
