#pragma once

#include "framework/core/storage/i_cryptography_handler.h"

namespace Orvane::inline StorageDomain {

/// HMAC-SHA256 over a text's UTF-16 form, and AES-CBC with PKCS#7 padding whose strength follows the key's length.
class OldDefaultCryptographyHandler final : public ICryptographyHandler {
public:
    std::optional<std::string> DecryptData(std::string_view cipherText, std::string_view key,
                                           std::string_view iv) const override;
    std::string EncryptData(std::string_view inputData, std::string_view key, std::string_view iv) const override;
    std::string HashInput(std::string_view input, std::string_view key) const override;
};

} // namespace Orvane::inline StorageDomain
