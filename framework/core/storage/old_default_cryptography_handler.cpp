/*
 * Encrypts, decrypts and hashes strings through OpenSSL, keeping nothing between calls. Both
 * cipher directions share RunCipher, which throws on a key or vector of the wrong length but gives
 * an empty optional when the cipher itself fails. Decryption hands that empty result to its
 * caller, while encryption turns it into an exception.
 */
#include "framework/core/storage/old_default_cryptography_handler.h"

#include <limits>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "framework/core/storage/utf16.h"

namespace Orvane::inline StorageDomain {
namespace {

constexpr std::size_t BLOCK_SIZE = 16;

// The order matters: the values 0 and 1 are passed straight to EVP_CipherInit_ex, where 0 decrypts
// and 1 encrypts.
enum class EDirection { Decrypt, Encrypt };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

const EVP_CIPHER* CipherFor(std::string_view key) {
    switch (key.size()) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            throw std::invalid_argument("The storage key must have 16, 24 or 32 bytes");
    }
}

std::optional<std::string> RunCipher(std::string_view input, std::string_view key, std::string_view iv,
                                     EDirection direction) {
    if (iv.size() != BLOCK_SIZE) {
        throw std::invalid_argument("The initialisation vector must have 16 bytes");
    }
    // OpenSSL takes lengths as int, and the output may be one block longer than the input, so both
    // must fit.
    if (input.size() > std::numeric_limits<int>::max() - BLOCK_SIZE) {
        return std::nullopt;
    }
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 5 bytes of input become 16, and 16 become 32.
    std::string output(input.size() + BLOCK_SIZE, '\0');
    auto* target = reinterpret_cast<unsigned char*>(output.data());
    int bodySize = 0;
    int tailSize = 0;
    // The steps run in this order and stop at the first failure. When decrypting, the final step
    // fails if the input is no whole number of blocks or its padding does not fit.
    if (!context ||
        !EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, Bytes(key), Bytes(iv),
                           static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), target, &bodySize, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), target + bodySize, &tailSize)) {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(bodySize + tailSize));
    return output;
}

} // namespace

std::optional<std::string> OldDefaultCryptographyHandler::DecryptData(std::string_view cipherText, std::string_view key,
                                                                      std::string_view iv) const {
    return RunCipher(cipherText, key, iv, EDirection::Decrypt);
}

std::string OldDefaultCryptographyHandler::EncryptData(std::string_view inputData, std::string_view key,
                                                       std::string_view iv) const {
    std::optional<std::string> cipherText = RunCipher(inputData, key, iv, EDirection::Encrypt);
    if (!cipherText) {
        throw std::runtime_error("Encryption failed");
    }
    return std::move(*cipherText);
}

std::string OldDefaultCryptographyHandler::HashInput(std::string_view input, std::string_view key) const {
    const std::string text = ToUtf16Bytes(input);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(text), text.size(), digest, &size)) {
        throw std::runtime_error("Hashing failed");
    }
    // The digest is 32 raw bytes that may include zeros, so the size is passed explicitly.
    return {reinterpret_cast<const char*>(digest), size};
}

} // namespace Orvane::inline StorageDomain
