/*
 * Packs a digest and a text into one byte string and takes them apart again. Encode and Decode
 * must keep the same field order. Reader remembers a failure, so Decode can read straight through
 * and test once at the end; comparing the digest with the text is left to the caller.
 */
#include "framework/core/storage/hashed_record.h"

#include <cstdint>

#include "framework/core/storage/utf16.h"

namespace Orvane::inline StorageDomain {
namespace {

// Five groups of 7 bits give 35, enough for a 32-bit length.
constexpr int MAX_VARINT_BYTES = 5;

void AppendInt32(std::string& bytes, std::size_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        bytes += static_cast<char>(value >> shift & 0xff);
    }
}

// Low 7 bits first, with the top bit set while more follow: 300 becomes 0xAC 0x02.
void AppendVarint(std::string& bytes, std::size_t value) {
    for (; value >= 0x80; value >>= 7) {
        bytes += static_cast<char>((value & 0x7f) | 0x80);
    }
    bytes += static_cast<char>(value);
}

/// Reads from the front of a file. Once it has been asked for more than there is, it stays failed.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    bool HasFailed() const { return _hasFailed; }

    // Asked for too much, it hands out what is left and marks the failure.
    std::string_view Take(std::uint64_t count) {
        _hasFailed |= count > _bytes.size();
        const std::string_view taken = _bytes.substr(0, count);
        _bytes.remove_prefix(taken.size());
        return taken;
    }

    /// A negative length comes out larger than any file.
    std::uint64_t Int32() {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            value |= Byte() << shift;
        }
        return value;
    }

    std::uint64_t Varint() {
        std::uint64_t value = 0;
        for (int i = 0; i < MAX_VARINT_BYTES; ++i) {
            const std::uint64_t byte = Byte();
            value |= (byte & 0x7f) << 7 * i;
            if (byte < 0x80) {
                return value;
            }
        }
        _hasFailed = true;
        return 0;
    }

private:
    // Past the end it gives 0, which also ends a varint.
    std::uint64_t Byte() {
        const std::string_view byte = Take(1);
        return byte.empty() ? 0 : static_cast<std::uint8_t>(byte.front());
    }

    std::string_view _bytes;
    bool _hasFailed = false;
};

} // namespace

std::optional<HashedRecord> HashedRecord::Decode(std::string_view bytes) {
    Reader reader(bytes);
    HashedRecord record;
    record.digest = reader.Take(reader.Int32());
    // Read only to step over it; the UTF-16 length is not compared with the text.
    reader.Int32();
    record.text = reader.Take(reader.Varint());
    return reader.HasFailed() ? std::nullopt : std::optional(record);
}

std::string HashedRecord::Encode() const {
    std::string bytes;
    AppendInt32(bytes, digest.size());
    bytes += digest;
    AppendInt32(bytes, ToUtf16Bytes(text).size() / 2);
    AppendVarint(bytes, text.size());
    bytes += text;
    return bytes;
}

} // namespace Orvane::inline StorageDomain
