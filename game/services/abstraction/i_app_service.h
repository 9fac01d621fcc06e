#pragma once

#include <string>
#include <string_view>

#include "game/pellory.h"

namespace Pellory {

/// Facts about the whole application: reachability, the user id and announced updates.
class IAppService {
public:
    virtual ~IAppService() = default;

    virtual bool IsInternetAvailable() const = 0;
    virtual const std::string& UserId() const = 0;
    virtual bool CanFetchUpdateStatus() const = 0;
    virtual bool HasForceUpdate() const = 0;
    virtual bool HasNewUpdate() const = 0;
    /// Compares only the positions that both versions have and that are numbers in both.
    virtual bool IsUpperVersion(std::string_view forceUpdateVersion, std::string_view compareVersion) const = 0;
    virtual void SetUpdateData(std::string_view forceVersion, std::string_view newVersion) = 0;
    virtual void SetNewUpdateAsSeen() = 0;
    virtual void StartCheckingUpdate() = 0;
    virtual void CheckingUpdateEnds() = 0;
};

} // namespace Pellory
