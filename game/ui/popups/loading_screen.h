/*
 * Covers the screen until two conditions hold: the minimum time is over and the level has reported
 * that it is loaded. SetData starts that wait and OnClose ends it. OnShow must run before SetData,
 * because it takes a running wait to mean that the screen is already open.
 */
#pragma once

#include "framework/core/event/i_event.h"
#include "framework/core/task/i_task_runner.h"
#include "framework/presentation/audio/i_audio_effect.h"
#include "framework/presentation/ui/base_screen_item.h"
#include "game/pellory.h"
#include "game/services/abstraction/i_loading_screen.h"

namespace Orvane {
class Image;
class Label;
} // namespace Orvane

namespace Pellory {

/// Covers a change of restaurant for a minimum time, and until the new one is there.
class LoadingScreen final : public BaseScreenItem, public ILoadingScreen {
public:
    static constexpr std::string_view LOADING_TEXT = "Loading";
    static constexpr std::string_view RENOVATING_TEXT = "Renovating";

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    bool CanCloseByBack() const override { return false; }
    bool HasBlackScreen() const override { return false; }
    void OnInitialized() override;
    void OnShow(Action<> onClose, bool showAnimation) override;
    void OnClose(float delay) override;

    void SetData(std::string_view levelSprite, std::string_view loadingText) override;

private:
    std::string_view OpenScreenAnimationName() const override { return "LoadingScreenAnimation"; }
    void Configure(const JsonView& settings) override;
    // Only notes the event. WaitForLevel looks at the flag after its 4.1 seconds, so a level
    // loaded after 2 seconds still waits, and one loaded after 6 closes the screen then.
    void OnLoadLevelDone() { _isLoadLevelDone = true; }
    Routine WaitForLevel();
    Routine HideContentOnceFading();
    void StopWaiting();
    void SetContentShown(bool isShown);

    Image* _levelImage = nullptr;
    Label* _loadingText = nullptr;

    ITaskRunner* _taskRunner = nullptr;
    IEvent* _event = nullptr;
    IAudioEffect* _audioEffect = nullptr;

    // Set while a wait runs. StopWaiting empties it, so the task and the listener are removed
    // once.
    RoutineHandle _waiting;
    bool _isLoadLevelDone = false;
};

} // namespace Pellory
