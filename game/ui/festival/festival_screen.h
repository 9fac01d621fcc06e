#pragma once

#include <string_view>

#include "framework/core/event/i_event.h"
#include "framework/core/task/i_update_task.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/ui/base_screen_item.h"
#include "game/services/abstraction/i_festival_service.h"
#include "game/ui/festival/festival_countdown.h"

namespace Pellory {

/// A screen about one phase of a festival: its name, a countdown that runs while the screen is on top, and a way to
/// the rules. Its texts are filled at each opening, because the festival may be another one by then.
class FestivalScreen : public BaseScreenItem {
public:
    void OnInitialized() override;
    void OnShow(Action<> onClose, bool showAnimation) override;
    void OnHide(bool isDeactivate, float delay) override;
    void OnClose(float delay) override;

protected:
    /// What analytics calls the phase.
    virtual std::string_view Phase() const = 0;
    virtual TimeSpan RemainingTime() const = 0;
    virtual void UpdateTimerLabel();

    void Configure(const JsonView& settings) override;
    void Report(std::string_view action) const;
    void OnJoinButtonClicked();

    IFestivalService* _festivalService = nullptr;
    IUserInterfaceService* _userInterfaceService = nullptr;
    ILocalize* _localize = nullptr;
    IEvent* _event = nullptr;
    IAnalytic* _analytic = nullptr;

private:
    void RefreshTexts() override;
    void ShowName();
    void OnRulesButtonClicked();
    void SetTicking(bool isTicking);

    IUpdateTask* _updateTask = nullptr;
    Label* _festivalNameText = nullptr;
    FestivalCountdown _countdown;
    bool _isTicking = false;
};

} // namespace Pellory
