#pragma once

#include <memory>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/log.h"

namespace Orvane::inline ResourceDomain {

/// A list of records. Where T has several kinds, overload `Transfer(Archive&, std::unique_ptr<T>&)` beside T to make
/// the kind that each entry's type tag names.
template <class T>
class DataCollection {
public:
    int DataCount() const { return static_cast<int>(_collection.size()); }
    const std::vector<std::unique_ptr<T>>& Items() const { return _collection; }

    T* operator[](int index) const {
        if (index < 0 || index >= DataCount()) {
            Log::Error("Index out of range");
            return nullptr;
        }
        return _collection[static_cast<std::size_t>(index)].get();
    }

    void Fields(Archive& archive) { archive.Required("_collection", _collection); }

private:
    std::vector<std::unique_ptr<T>> _collection;
};

} // namespace Orvane::inline ResourceDomain
