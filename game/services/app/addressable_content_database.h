#pragma once

#include <memory>

#include "engine/base/text.h"
#include "framework/core/injection/needs.h"
#include "game/services/abstraction/i_addressable_content_database.h"
#include "platform/ports/i_content_loader.h"

namespace Pellory {

/// Shares one download among all who ask for a key. A download that failed, or whose content was cleared, is forgotten.
class AddressableContentDatabase final : public IAddressableContentDatabase, public Trackable {
public:
    using Dependencies = Needs<IContentLoader&>;

    explicit AddressableContentDatabase(IContentLoader& loader) : _loader(loader) {}

    bool IsContentDownloaded(std::string_view key) override;
    Task<bool> DownloadContentAsync(std::string key, Action<> onComplete) override;
    float DownloadProgress(std::string_view key) const override;
    Task<std::optional<JsonView>> GetContentJsonAsync(std::string key) override;
    Task<bool> IsContentDownloadedAsync(std::string key) override;
    void ClearContent(std::string_view key) override;

private:
    void Forget(const std::shared_ptr<IContentDownload>& download);

    IContentLoader& _loader;
    TextMap<std::shared_ptr<IContentDownload>> _downloadingAssets;
};

} // namespace Pellory
