/*
 * Logs and records started intents, and builds content URIs from file names alone.
 */
#include "platform/local/local_intents.h"

#include "engine/base/log.h"

namespace Orvane {

std::string LocalIntents::FileProviderUri(std::string_view authority, const std::filesystem::path& file) const {
    // The folder is dropped: "a/b/shot.png" ends in "/shot.png", as would "c/shot.png".
    return fmt::format("content://{}/{}", authority, file.filename().string());
}

void LocalIntents::StartActivity(const Intent& intent) {
    Log::Info("Intent {} for {}", intent.action, intent.package.empty() ? "any app" : intent.package);
    _started.push_back(intent);
}

} // namespace Orvane
