/*
 * Declares the popup for income earned while away. Apart from its widgets and services it keeps
 * one value, the time away. SetData stores that time capped to the limit, and AddTime adds to it
 * and runs SetData again, so labels, fill and ad marks are all redrawn.
 */
#pragma once

#include "framework/core/event/i_event.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/audio/i_audio_effect.h"
#include "framework/presentation/ui/base_screen_item.h"
#include "game/pellory.h"
#include "game/services/abstraction/i_idle_income_screen.h"

namespace Orvane {
class Animation;
class Image;
class Label;
} // namespace Orvane

namespace Pellory {

class AdMarks;
class IAdvertiseService;
class IIdleIncomeService;

/// Pays what the restaurant earned while the player was away: once, or several times over for an ad.
class IdleIncomeScreen final : public BaseScreenItem, public IIdleIncomeScreen {
public:
    std::string_view ScreenName() const override { return SCREEN_NAME; }
    // With the back action refused, the player leaves through the popup's own buttons, which
    // collect or offer the ad.
    bool CanCloseByBack() const override { return false; }
    void OnInitialized() override;
    void OnClose(float delay) override;

    void SetData(TimeSpan deltaTime, TimeSpan maxTime) override;
    // With 1 hour stored, adding 30 minutes under a limit of 2 hours shows 1.5 hours; adding 3
    // hours shows 2.
    void AddTime(TimeSpan addTime, TimeSpan maxTime) override { SetData(_deltaTime + addTime, maxTime); }

private:
    void Configure(const JsonView& settings) override;
    void RefreshAdMarks();
    void Collect();
    void OnAdOfferClicked();
    void OnAdSeen(bool seenCompletely);

    Label* _timeLable = nullptr;
    Label* _idleCoinValue = nullptr;
    Label* _idleCoinMultiValue = nullptr;
    Label* _multiLabel = nullptr;
    Image* _timerFill = nullptr;
    Animation* _adOfferAnimation = nullptr;
    AdMarks* _adMarks = nullptr;

    IIdleIncomeService* _idleIncomeService = nullptr;
    IAdvertiseService* _advertiseService = nullptr;
    IEvent* _event = nullptr;
    IAudioEffect* _audioEffect = nullptr;
    IAnalytic* _analytic = nullptr;

    TimeSpan _deltaTime;
};

} // namespace Pellory
