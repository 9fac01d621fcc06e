#pragma once

#include <string>
#include <string_view>

#include "platform/ports/i_http_transfer.h"

namespace Orvane::inline ResourceDomain {

inline constexpr std::string_view DEFAULT_DOWNLOAD_EXTENSION = ".octet-stream";

/// `extension` when it is empty, or a dot and then only letters, digits, "-", "_" and "+"; otherwise the default.
std::string SafeExtension(std::string_view extension);

/// What a downloaded file's name ends with: the extension that the server gives it, else its content type's last word.
std::string DownloadExtension(const HttpFileInfo& info);

} // namespace Orvane::inline ResourceDomain
