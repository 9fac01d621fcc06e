#pragma once

#include "framework/core/event/i_event.h"
#include "framework/core/injection/needs.h"
#include "framework/core/storage/i_storage.h"
#include "game/services/abstraction/i_profile_service.h"

namespace Pellory {

class IAppService;
class IResourceService;
class ProfileDataModel;

/// Saves a display name once the backend has accepted it. Until then the player is known everywhere by one default
/// name, which the backend is given at each login.
class ProfileService final : public IProfileService, public Trackable {
public:
    static constexpr int DISPLAY_NAME_LIMIT = 15;

    using Dependencies = Needs<IStorage&, IAppService&, IResourceService&, IEvent&>;

    ProfileService(IStorage& storage, IAppService& appService, IResourceService& resourceService, IEvent& event);

    int DisplayNameLimit() const override { return DISPLAY_NAME_LIMIT; }
    bool HasProfileName() const override;
    std::string DisplayName() const override;
    void SetDisplayName(std::string_view displayName, Action<ESetProfileState> onDone) override;
    std::string GetDisplayName(int maxChars) const override;
    std::string GenerateDefaultName(std::string_view id) const override;

private:
    /// As the screens show it, cut to the limit.
    std::string DefaultName() const;
    void OnUserAuthenticate();

    IAppService& _appService;
    IResourceService& _resourceService;
    ProfileDataModel* _dataModel = nullptr;
    bool _isUpdating = false;
};

} // namespace Pellory
