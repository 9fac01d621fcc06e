#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/storage/i_save_key.h"
#include "game/pellory.h"

namespace Pellory {

/// The device id, kept as `device-id` beside the saves, which the encrypted saves are written with. Its one owner: it
/// is read here, made here when there is none, and written here, with the first save that writes anything.
class DeviceKey final : public ISaveKey {
public:
    /// Reads the id at `file`, or takes `newId` when nothing is there. Throws, having changed nothing, when what is
    /// there is no id: the encrypted saves may still need the one that it was.
    DeviceKey(std::filesystem::path file, std::string newId);

    /// The form the game writes, give or take the case and the white space around it, which an editor or a copy by
    /// hand may change. None when the text is no id.
    static std::optional<std::string> Parse(std::string_view text);

    const std::string& Id() const { return _id; }
    const std::filesystem::path& File() const override { return _file; }
    bool IsNew() const override { return _isNew; }
    void Keep(IFileSystem& disk) override;

private:
    std::filesystem::path _file;
    std::string _id;
    bool _isNew = false;
    bool _isOnDisk = false;
};

} // namespace Pellory
