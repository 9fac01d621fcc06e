/*
 * Keeps the player's chosen name in a stored model and falls back to a name built from the user
 * id. The constructor asks for the model and the callback sets the pointer that the name methods
 * read through, so they need the loading to have answered first. A new name goes to the backend,
 * and only an accepted one reaches the model; at login a player without a name has the default
 * sent instead.
 */
#include "game/services/app/profile_service.h"

#include "engine/base/text.h"
#include "game/data/common/event_extension.h"
#include "game/data/models/profile_data_model.h"
#include "game/services/abstraction/i_app_service.h"
#include "game/services/abstraction/i_resource_service.h"

namespace Pellory {

ProfileService::ProfileService(IStorage& storage, IAppService& appService, IResourceService& resourceService,
                               IEvent& event)
    : _appService(appService), _resourceService(resourceService) {
    storage.LoadingModelAsync<ProfileDataModel>(ProfileDataModel::FILE_NAME, false,
                                                {this, [this](ProfileDataModel& model) { _dataModel = &model; }});
    ListenToEvent<EEventType::OnUserAuthenticate>(event, {this, &ProfileService::OnUserAuthenticate});
}

bool ProfileService::HasProfileName() const {
    return !_dataModel->DisplayName().empty();
}

std::string ProfileService::DisplayName() const {
    return HasProfileName() ? _dataModel->DisplayName() : DefaultName();
}

std::string ProfileService::DefaultName() const {
    // The prefix takes 7 of the 15 characters, which leaves 8 for the id: "1234567890" gives
    // "Player-12345678".
    return std::string(FirstCharacters(GenerateDefaultName(_appService.UserId()), DISPLAY_NAME_LIMIT));
}

void ProfileService::OnUserAuthenticate() {
    // Otherwise the board would make up a name of its own. The default is not saved: it stays the default.
    if (!HasProfileName()) {
        _resourceService.SendDisplayName(DefaultName(), nullptr);
    }
}

void ProfileService::SetDisplayName(std::string_view displayName, Action<ESetProfileState> onDone) {
    // A request made while another is pending is dropped, and its onDone is not called.
    if (_isUpdating) {
        return;
    }
    if (!_appService.IsInternetAvailable()) {
        onDone(ESetProfileState::NoInternet);
        return;
    }
    // Set before sending, so that an answer arriving inside the call can still clear it.
    _isUpdating = true;
    const auto answer = [this, onDone](const std::string& acceptedName, EResourceFetchState state) {
        // Cleared before onDone runs, so the callback may start another change at once.
        _isUpdating = false;
        if (state != EResourceFetchState::Success) {
            onDone(ESetProfileState::Failed);
            return;
        }
        // The name the backend returned is stored, not the one that was typed.
        _dataModel->SetDisplayName(acceptedName);
        onDone(ESetProfileState::Success);
    };
    _resourceService.SendDisplayName(displayName, {this, answer});
}

std::string ProfileService::GetDisplayName(int maxChars) const {
    // A negative limit would turn into a huge unsigned count and cut nothing; it is raised to 0,
    // which asks for no characters.
    return std::string(FirstCharacters(DisplayName(), static_cast<std::size_t>(std::max(maxChars, 0))));
}

std::string ProfileService::GenerateDefaultName(std::string_view id) const {
    return std::string("Player-").append(id);
}

} // namespace Pellory
