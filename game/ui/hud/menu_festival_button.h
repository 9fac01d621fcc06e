/*
 * Declares a scene behaviour that is also a reminder target, so reminder code can show or hide its
 * mark through IReminderGameObject. The engine drives it by Configure and Update, while its owner
 * calls Initialization, OnShow and OnClose. The countdown is brought up to date from Update, and
 * listening is turned off when the button closes.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/scene/behaviour.h"
#include "framework/core/event/i_event.h"
#include "framework/core/injection/i_service_provider.h"
#include "framework/core/storage/i_storage.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/data/common/e_festival_state.h"
#include "game/services/abstraction/i_reminder_game_object.h"

namespace Orvane {
// Only pointers to these types are held here, so forward declarations are enough; code that uses
// their members has to include the full headers.
class Image;
class Label;
} // namespace Orvane

namespace Pellory {

class IFestivalService;
class IGameplayService;
class ILevelService;
class IReminderService;
class ITimeService;
class IUserInterfaceService;
class ReminderMarker;

/// The way to the festival. Its look, its countdown and the screen it opens follow the festival's phase.
class MenuFestivalButton final : public Behaviour, public IReminderGameObject {
public:
    void Initialization(IServiceProvider& services);
    void OnShow();
    void OnClose() { SetListening(false); }
    void ShowReminder() override;
    void HideReminder() override;

private:
    void Configure(const JsonView& settings) override;
    void Update() override { UpdateTimerLabel(); }
    void SetListening(bool isListening);
    void Refresh();
    void SetButtonState(EFestivalState phase);
    // The string views are borrowed for the call, so text that must last longer has to be copied.
    void ShowPhase(std::string_view buttonSprite, std::string_view iconSprite, DateTime end);
    void ReportFirstShowing(std::string_view storageKey, std::string_view phaseName);
    void UpdateTimerLabel();
    void OnLoadLevelDone();
    void OnClicked();
    void Open(std::string_view screenName, std::string_view phaseName);

    // Raw pointers do not own: destroying the button leaves the objects they point to alone.
    Label* _timerText = nullptr;
    Image* _iconImage = nullptr;
    Image* _buttonImage = nullptr;
    SceneObject* _badge = nullptr;
    ReminderMarker* _reminder = nullptr;
    std::string _notStartedButtonSprite;
    std::string _activeButtonSprite;
    std::string _finishedButtonSprite;

    IFestivalService* _festivalService = nullptr;
    IScreenStack* _screenStack = nullptr;
    IEvent* _event = nullptr;
    IUserInterfaceService* _userInterfaceService = nullptr;
    ITimeService* _timeService = nullptr;
    IAnalytic* _analytic = nullptr;
    IStorage* _storage = nullptr;
    IGameplayService* _gameplayService = nullptr;
    ILevelService* _levelService = nullptr;
    IReminderService* _reminderService = nullptr;
    ILocalize* _localize = nullptr;

    DateTime _dateTimeToUse;
    // Optional, so that having no value stays distinct from a countdown at zero seconds.
    std::optional<std::int64_t> _shownSeconds;
    bool _isListening = false;
};

} // namespace Pellory
