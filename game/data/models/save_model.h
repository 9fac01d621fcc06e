#pragma once

#include <string_view>
#include <type_traits>

#include "engine/base/json.h"
#include "framework/core/storage/i_storage_item.h"
#include "game/pellory.h"

namespace Pellory {

/// The changed mark of a save model, and setters that cannot forget it.
class SaveModel : public IStorageItem {
public:
    bool IsChanged() const final { return _isChanged; }
    void SetAsSaved() final { _isChanged = false; }
    void SetAsChange() { _isChanged = true; }

protected:
    template <class T>
    void Assign(T& field, const std::type_identity_t<T>& value) {
        field = value;
        SetAsChange();
    }

private:
    bool _isChanged = false;
};

} // namespace Pellory
