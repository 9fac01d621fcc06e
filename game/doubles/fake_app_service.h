/*
 * Gives fixed answers about connection, user and version, and sends the update-checking calls to
 * NotImplemented(). The user id also serves FakeLeaderboardService when that is built on this
 * service.
 */
#pragma once

#include "game/doubles/not_implemented.h"
#include "game/services/abstraction/i_app_service.h"

namespace Pellory {

/// An application that is online and up to date.
class FakeAppService final : public IAppService {
public:
    bool IsInternetAvailable() const override { return true; }
    // The reference points into this object and is valid only as long as it lives.
    const std::string& UserId() const override { return _userId; }
    // Both versions are ignored, so no pair counts as upper.
    bool IsUpperVersion(std::string_view, std::string_view) const override { return false; }

    bool CanFetchUpdateStatus() const override { NotImplemented(); }
    bool HasForceUpdate() const override { NotImplemented(); }
    bool HasNewUpdate() const override { NotImplemented(); }
    void SetUpdateData(std::string_view, std::string_view) override { NotImplemented(); }
    void SetNewUpdateAsSeen() override { NotImplemented(); }
    void StartCheckingUpdate() override { NotImplemented(); }
    void CheckingUpdateEnds() override { NotImplemented(); }

private:
    std::string _userId = "1";
};

} // namespace Pellory
