#pragma once

#include <filesystem>

#include "engine/base/file_system.h"

namespace Orvane::inline StorageDomain {

/// The record that the encrypted saves are written with. It belongs to the save set: a start that finds none takes it
/// as new, and no encrypted file is written before it is on the disk, so that the next start can read what was written.
class ISaveKey {
public:
    virtual ~ISaveKey() = default;

    /// Where it is kept, for the lines that name it.
    virtual const std::filesystem::path& File() const = 0;
    /// None was on the disk at the start: no save can have been written with it.
    virtual bool IsNew() const = 0;
    /// Puts it on the disk unless it is there already. Throws what the disk threw; the next pass tries again.
    virtual void Keep(IFileSystem& disk) = 0;
};

} // namespace Orvane::inline StorageDomain
