/*
 * Turns what the server says about a file into the extension for its local name, and replaces an
 * extension that breaks the character rule with the default.
 */
#include "framework/core/resource/download_file_name.h"

namespace Orvane::inline ResourceDomain {

std::string SafeExtension(std::string_view extension) {
    constexpr std::string_view ALLOWED = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_+";
    const bool isSafe = extension.empty() || (extension.size() > 1 && extension.front() == '.' &&
                                              extension.find_first_not_of(ALLOWED, 1) == std::string_view::npos);
    return std::string(isSafe ? extension : DEFAULT_DOWNLOAD_EXTENSION);
}

std::string DownloadExtension(const HttpFileInfo& info) {
    if (info.contentDisposition) {
        const std::size_t dot = info.contentDisposition->rfind('.');
        // The last dot decides: "a.tar.gz" gives ".gz", while "a." leaves a lone dot, which
        // SafeExtension replaces.
        return dot == std::string::npos || dot == 0 ? "" : SafeExtension(info.contentDisposition->substr(dot));
    }
    if (info.contentType) {
        // Without a slash, npos + 1 wraps to 0 and the whole type is used.
        return SafeExtension("." + info.contentType->substr(info.contentType->rfind('/') + 1));
    }
    return {};
}

} // namespace Orvane::inline ResourceDomain
