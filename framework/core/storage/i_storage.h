#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/base/delegate.h"
#include "engine/base/task.h"
#include "framework/core/storage/i_storage_item.h"

namespace Orvane::inline StorageDomain {

using StorageValue = std::variant<std::string, int, float, bool>;

/// Save models, and single values by key. Whatever has changed is written a little later.
class IStorage {
public:
    virtual ~IStorage() = default;

    /// `onLoad` gets the model on a later frame, or at once when an earlier request has already brought it. The model
    /// belongs to the storage and is shared by all who ask. Ask in a constructor and it is there by Initialization.
    template <class T>
    void LoadingModelAsync(std::string_view dataName, bool isEncrypt, Action<T&> onLoad) {
        Action<IStorageItem&> deliver;
        if (onLoad) {
            deliver =
                Action<IStorageItem&>::Unowned([onLoad](IStorageItem& model) { onLoad(dynamic_cast<T&>(model)); });
        }
        const ModelFactory create = []() -> std::unique_ptr<IStorageItem> { return std::make_unique<T>(); };
        LoadModel(dataName, isEncrypt, create, std::move(deliver));
    }

    /// Completes when the single values and every model asked for so far have been delivered. A loading step that
    /// reads either awaits this first.
    virtual Task<> WaitForLoading() = 0;

    /// T is std::string, int, float or bool, each with keys of its own. A missing key is stored with the default.
    template <class T>
    T GetValue(std::string_view key, T defualtValue) {
        return std::get<T>(GetOrAddValue(key, StorageValue(std::in_place_type<T>, std::move(defualtValue))));
    }

    template <class T>
    void SetValue(std::string_view key, T data) {
        StoreValue(key, StorageValue(std::in_place_type<T>, std::move(data)));
    }

protected:
    using ModelFactory = std::unique_ptr<IStorageItem> (*)();

private:
    virtual void LoadModel(std::string_view dataName, bool isEncrypt, ModelFactory create,
                           Action<IStorageItem&> onLoad) = 0;
    virtual const StorageValue& GetOrAddValue(std::string_view key, StorageValue defaultValue) = 0;
    virtual void StoreValue(std::string_view key, StorageValue value) = 0;
};

} // namespace Orvane::inline StorageDomain
