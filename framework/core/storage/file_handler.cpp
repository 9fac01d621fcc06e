/*
 * Turns save models into bytes and back in two formats: JSON behind a keyed digest, or encrypted
 * JSON. A save serializes, wraps and replaces the file within the call. An asynchronous load lets
 * a worker fetch the bytes, then unwraps them, fills the model and maps each failure to a result.
 * Both formats share Load and Read and differ in the Unwrap function passed in.
 */
#include "framework/core/storage/file_handler.h"

#include <algorithm>
#include <set>

#include "engine/base/file_system.h"
#include "engine/base/json.h"
#include "engine/scene/engine.h"
#include "framework/core/storage/hashed_record.h"
#include "framework/core/storage/old_default_cryptography_handler.h"

namespace Orvane::inline StorageDomain {
namespace {

const OldDefaultCryptographyHandler DEFAULT_CRYPTOGRAPHY;

// The lambda owns the path, so the caller's may go at once; the file system is captured by
// reference and must outlive the read.
Task<std::optional<std::string>> ReadOnWorker(Engine& engine, std::filesystem::path path) {
    return engine.RunOnWorker([&files = engine.Files(), path = std::move(path)] { return files.Read(path); });
}

} // namespace

// A null handler selects the built-in one, which has static storage, so the reference stays valid.
// A handler passed in is not owned and must outlive this object.
FileHandler::FileHandler(IStorageSerializationHandler& jsonHandler, const ICryptographyHandler* cryptographyHandler,
                         Engine& engine)
    : _jsonHandler(jsonHandler),
      _cryptoHandler(cryptographyHandler ? *cryptographyHandler : DEFAULT_CRYPTOGRAPHY),
      _engine(engine) {}

bool FileHandler::SaveData(const IStorageItem& data, const std::filesystem::path& path, std::string_view key) {
    if (path.empty()) {
        return false;
    }
    // The bytes are complete before Replace is entered, so a model that fails to serialize leaves
    // the old file untouched.
    _engine.Files().Replace(path, Hashed(data, key));
    return true;
}

bool FileHandler::SaveEncryptedData(const IStorageItem& data, const std::filesystem::path& path, std::string_view key,
                                    std::string_view iv) {
    if (path.empty()) {
        return false;
    }
    _engine.Files().Replace(path, Encrypted(data, key, iv));
    return true;
}

std::string FileHandler::Encode(const IStorageItem& data, std::string_view key, std::string_view iv) {
    return data.IsEncrypt() ? Encrypted(data, key, iv) : Hashed(data, key);
}

std::string FileHandler::Hashed(const IStorageItem& data, std::string_view key) const {
    const std::string text = _jsonHandler.Serialize(data);
    // The record only views its digest, here a temporary string that lives until the end of this
    // statement. Encode must therefore run in the same expression; a record kept in a variable
    // would dangle.
    return HashedRecord{_cryptoHandler.HashInput(text, key), text}.Encode();
}

std::string FileHandler::Encrypted(const IStorageItem& data, std::string_view key, std::string_view iv) const {
    return _cryptoHandler.EncryptData(_jsonHandler.Serialize(data), key, iv);
}

// Tries the hashed layout first, and decryption when the layout or the digest does not fit. Parse
// is called only for the exception it throws. Text that passes its digest but is not JSON ends the
// check with false, without a try at decryption.
bool FileHandler::IsReadable(std::string_view bytes, std::string_view key, std::string_view iv) {
    try {
        if (const std::optional<HashedRecord> record = HashedRecord::Decode(bytes);
            record && record->digest == _cryptoHandler.HashInput(record->text, key)) {
            JsonDocument::Parse(record->text, "");
            return true;
        }
        if (const std::optional<std::string> text = _cryptoHandler.DecryptData(bytes, key, iv)) {
            JsonDocument::Parse(*text, "");
            return true;
        }
    } catch (const std::exception&) {
        // Not JSON.
    }
    return false;
}

FileHandler::Unwrap FileHandler::Unhash(std::string key) const {
    return [this, key = std::move(key)](std::string_view bytes) -> std::optional<std::string> {
        const std::optional<HashedRecord> record = HashedRecord::Decode(bytes);
        if (!record || record->digest != _cryptoHandler.HashInput(record->text, key)) {
            return std::nullopt;
        }
        // Copied, because the record's text points into `bytes`.
        return std::string(record->text);
    };
}

FileHandler::Unwrap FileHandler::Decrypt(std::string key, std::string iv) const {
    return [this, key = std::move(key), iv = std::move(iv)](std::string_view bytes) {
        return _cryptoHandler.DecryptData(bytes, key, iv);
    };
}

Task<ELoadResult> FileHandler::LoadDataAsync(IStorageItem& model, std::filesystem::path path, std::string key) {
    return Load(model, ReadOnWorker(_engine, std::move(path)), Unhash(std::move(key)));
}

Task<ELoadResult> FileHandler::LoadEncryptedDataAsync(IStorageItem& model, std::filesystem::path path, std::string key,
                                                      std::string iv) {
    return Load(model, ReadOnWorker(_engine, std::move(path)), Decrypt(std::move(key), std::move(iv)));
}

ELoadResult FileHandler::LoadBytes(IStorageItem& model, std::string_view bytes, bool isEncrypt, std::string_view key,
                                   std::string_view iv) {
    return isEncrypt ? Read(model, bytes, Decrypt(std::string(key), std::string(iv)), true)
                     : Read(model, bytes, Unhash(std::string(key)), false);
}

// The reader and the unwrapper are held by value and live as long as the task; `model` is a
// reference, which the caller must keep alive until the task is done.
Task<ELoadResult> FileHandler::Load(IStorageItem& model, Task<std::optional<std::string>> reading, Unwrap unwrap) {
    std::optional<std::string> bytes;
    try {
        bytes = co_await reading;
    } catch (const std::exception&) {
        co_return ELoadResult::Damaged;
    }
    // Only an absent value means Missing. An empty string still counts as bytes: Unhash refuses
    // it, so a hashed load gives Damaged.
    co_return bytes ? Read(model, *bytes, unwrap, model.IsEncrypt()) : ELoadResult::Missing;
}

ELoadResult FileHandler::Read(IStorageItem& model, std::string_view bytes, const Unwrap& unwrap, bool isEncrypt) {
    try {
        const std::optional<std::string> text = unwrap(bytes);
        if (!text) {
            return ELoadResult::Damaged;
        }
        _jsonHandler.Deserialize(*text, model);
        // Runs after Deserialize, since it needs the filled model to compare with. Hashed text
        // goes without it because the digest already covers every byte.
        if (isEncrypt && !HasOnlyItsFields(model, *text)) {
            return ELoadResult::Damaged;
        }
    } catch (const std::exception&) {
        return ELoadResult::Damaged;
    }
    return ELoadResult::Loaded;
}

// Serializes the model to learn its top-level field names, then looks for strangers in the text.
// With fields a and b, a file holding only a passes, while one holding a and c fails. So a field
// can be added to a model freely, but dropping one makes older encrypted files that hold it
// Damaged.
bool FileHandler::HasOnlyItsFields(const IStorageItem& model, std::string_view text) {
    const JsonDocument written = JsonDocument::Parse(_jsonHandler.Serialize(model), "");
    std::set<std::string_view> fields;
    for (const auto& [key, value] : written.Root().Members()) {
        fields.insert(key);
    }
    const JsonDocument read = JsonDocument::Parse(text, "");
    return std::ranges::all_of(read.Root().Members(),
                               [&](const auto& member) { return fields.contains(member.first); });
}

} // namespace Orvane::inline StorageDomain
