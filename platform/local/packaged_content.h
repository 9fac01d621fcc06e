#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/ports/i_content_loader.h"

namespace Orvane {

class Engine;

/// The packaged assets as a content catalogue: whatever it lists is on the device already, and stays there.
class PackagedContent final : public IContentLoader, public Trackable {
public:
    explicit PackagedContent(Engine& engine) : _engine(engine) {}

    std::shared_ptr<IContentDownload> Download(std::string_view key) override;
    Task<std::optional<JsonView>> Load(std::string key) override;
    void ClearCache(std::string_view) override {}

    /// For tests: treats the key as one that the catalogue lacks.
    void SetUnavailable(std::string_view key, bool isUnavailable);

private:
    bool Has(std::string_view key) const;
    Task<bool> Outcome(bool isAvailable);

    Engine& _engine;
    std::set<std::string, std::less<>> _unavailable;
};

} // namespace Orvane
