#pragma once

#include "engine/ui/button.h"
#include "framework/core/event/i_event.h"
#include "framework/core/task/i_task_runner.h"
#include "framework/presentation/ui/base_screen_item.h"
#include "game/pellory.h"

namespace Pellory {

/// Holds the festival while it waits for the server's clock.
class WeakConnectionScreen final : public BaseScreenItem {
public:
    static constexpr std::string_view SCREEN_NAME = "WeakConnectionScreen";

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    bool CanCloseByBack() const override { return false; }
};

/// Sends the player home from the festival, at a tap or after a few seconds.
class ConnectionLostScreen final : public BaseScreenItem {
public:
    static constexpr std::string_view SCREEN_NAME = "ConnectionLostScreen";

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    bool CanCloseByBack() const override { return false; }
    void InjectProperties(IServiceProvider& services) override { services.SetProperties(_event, _taskRunner); }
    void OnShow(Action<> onClose, bool showAnimation) override;
    void OnClose(float delay) override;

private:
    void Configure(const JsonView& settings) override;
    void QuitButtonClicked();
    void StopQuitDelay();

    IEvent* _event = nullptr;
    ITaskRunner* _taskRunner = nullptr;
    Button* _quitButton = nullptr;
    RoutineHandle _quitDelay;
};

/// Asks the player to go online.
class ConnectYourInternetScreen final : public BaseScreenItem {
public:
    static constexpr std::string_view SCREEN_NAME = "ConnectYourInternetScreen";

    std::string_view ScreenName() const override { return SCREEN_NAME; }

private:
    void Configure(const JsonView& settings) override;
};

} // namespace Pellory
