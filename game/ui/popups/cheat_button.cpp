/*
 * Counts quick taps on a button and pays coins and gems once the run is long enough. The remote
 * switch is read once, in the constructor: when it is off, the button is hidden and gets no
 * handler.
 */
#include "game/ui/popups/cheat_button.h"

#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/keys/analytic_keys.h"
#include "game/data/keys/remote_config_key.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_remote_service.h"

namespace Pellory {

namespace {

constexpr int REQUIRED_CLICKS = 10;
constexpr double QUICK_TAP_SECONDS = 0.5;
constexpr int COIN_REWARD_UNIT = 5;
constexpr int GEM_REWARD = 200;

} // namespace

CheatButton::CheatButton(Button& button, ICurrencyService& currencyService, IRemoteService& remoteService,
                         IAnalytic& analytic)
    : _currencyService(currencyService), _analytic(analytic), _time(button.GetEngine().Time()) {
    const bool isEnabled = remoteService.GetBoolValue(RemoteConfigKey::CheatEnable);
    button.SetActive(isEnabled);
    if (isEnabled) {
        button.Clicked.Add({this, &CheatButton::CheatButtonClicked});
    }
}

void CheatButton::CheatButtonClicked() {
    const bool isQuick = _time.elapsed < _lastTimeClicked + QUICK_TAP_SECONDS;
    _lastTimeClicked = _time.elapsed;
    // The tap that opens a run counts as 0, so ten quick taps must follow it and the eleventh tap
    // pays. A gap of half a second or more starts again from 0.
    _clicks = isQuick ? _clicks + 1 : 0;
    if (_clicks >= REQUIRED_CLICKS) {
        GiveReward();
    }
}

void CheatButton::GiveReward() {
    // The use is reported with each reward, before anything is paid.
    AnalyticExtension::CustomEvent(_analytic, AnalyticKeys::CHEAT_USED);
    _currencyService.AddCoin(CurrencyCarrier(1.0, COIN_REWARD_UNIT));
    _currencyService.AddGem(GEM_REWARD);
}

} // namespace Pellory
