/*
 * Completes a score submission with success inside the call itself, and throws from the other
 * members through NotImplemented. Of the arguments only the callback is used; the number and the
 * text are neither checked nor kept.
 */
#pragma once

#include "game/doubles/not_implemented.h"
#include "game/services/abstraction/i_resource_service.h"

namespace Pellory {

/// A backend that accepts every score at once.
class FakeResourceService final : public IResourceService {
public:
    void SendScore(int, std::string_view, Action<EResourceFetchState> onDone) override {
        // Runs before SendScore returns, so a caller has to finish any state its callback reads
        // before it makes the call.
        onDone(EResourceFetchState::Success);
    }

    bool HasEncryptKey() const override { NotImplemented(); }
    void FetchRsaPublicKey(Action<EResourceFetchState>) override { NotImplemented(); }
    void RequestAuthenticate(std::string_view, Action<const std::string&, EResourceFetchState>) override {
        NotImplemented();
    }
    void GetServerTime(Action<std::optional<DateTime>, EResourceFetchState>) override { NotImplemented(); }
    void FetchFestivalData(Action<const FestivalSessionData&, EResourceFetchState>) override { NotImplemented(); }
    void SendDisplayName(std::string_view, Action<const std::string&, EResourceFetchState>) override {
        NotImplemented();
    }
    void GetAppUpdateData(Action<const AppUpdateData&, EResourceFetchState>) override { NotImplemented(); }
};

} // namespace Pellory
