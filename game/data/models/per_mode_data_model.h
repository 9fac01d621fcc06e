#pragma once

#include <string>
#include <string_view>

#include "framework/core/storage/i_storage_item.h"
#include "game/pellory.h"

namespace Pellory {

/// A save model that exists once for each game mode, and so is told its file name by its owner.
class PerModeDataModel : public IStorageItem {
public:
    static constexpr bool IS_ENCYPT = false;

    bool IsEncrypt() const final { return IS_ENCYPT; }
    std::string_view ModelName() const final { return _fileName; }
    bool IsChanged() const final { return _isChanged; }
    void SetAsSaved() final { _isChanged = false; }

    void SetAsChanged() { _isChanged = true; }
    void SetFileName(std::string_view fileName) {
        _fileName = fileName;
        SetAsChanged();
    }

private:
    std::string _fileName;
    bool _isChanged = false;
};

} // namespace Pellory
