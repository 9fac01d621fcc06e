#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/json.h"
#include "framework/core/storage/i_storage_item.h"
#include "game/pellory.h"

namespace Pellory {

/// The changed mark of a save model, and setters that cannot forget it. Unless a model says otherwise, its file is
/// plain, any content will do, and it starts as it is constructed.
class SaveModel : public IStorageItem {
public:
    bool IsEncrypt() const override { return false; }
    bool IsInvalid() const override { return false; }
    void Initialization() override {}
    /// Most models hold what the player keeps for good, and have nothing to clear.
    virtual void ClearData() {}
    std::string GetDataString() const { return ToJson(*this); }

    bool IsChanged() const final { return _isChanged; }
    std::uint64_t ChangeCount() const final { return _changeCount; }
    void SetAsSaved() final { _isChanged = false; }
    void SetAsChange() {
        _isChanged = true;
        ++_changeCount;
    }

protected:
    template <class T>
    void Assign(T& field, const std::type_identity_t<T>& value) {
        field = value;
        SetAsChange();
    }

private:
    bool _isChanged = false;
    std::uint64_t _changeCount = 0;
};

} // namespace Pellory
