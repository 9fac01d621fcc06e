#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orvane::inline StorageDomain {

/// The cipher and the digest of the save files. Called on workers too.
class ICryptographyHandler {
public:
    virtual ~ICryptographyHandler() = default;

    /// None when `cipherText` was not made with this key.
    virtual std::optional<std::string> DecryptData(std::string_view cipherText, std::string_view key,
                                                   std::string_view iv) const = 0;
    virtual std::string EncryptData(std::string_view inputData, std::string_view key, std::string_view iv) const = 0;
    /// The keyed digest of a UTF-8 text.
    virtual std::string HashInput(std::string_view input, std::string_view key) const = 0;
};

} // namespace Orvane::inline StorageDomain
