#pragma once

#include <filesystem>
#include <vector>

#include "framework/core/storage/i_storage.h"
#include "game/doubles/not_implemented.h"

namespace Pellory {

/// Hands out a new model at once for every request, and touches no file.
class FakeStorageSystem final : public IStorage {
public:
    using IStorage::LoadingModelAsync;

    /// Already completed. Unlike the other form, it leaves the model uninitialised.
    template <class T>
    Task<T*> LoadingModelAsync(std::string_view, bool) {
        co_return static_cast<T*>(_models.emplace_back(std::make_unique<T>()).get());
    }

    Task<> WaitForLoading() override { NotImplemented(); }
    std::filesystem::path StorageRoot() const { NotImplemented(); }

    template <class T>
    void DeleteValue(std::string_view) {
        NotImplemented();
    }
    template <class T>
    void LoadingDefaultModelAsync(Action<T&>) {
        NotImplemented();
    }
    template <class T>
    Task<T*> LoadingDefaultModelAsync() {
        NotImplemented();
    }

private:
    void LoadModel(std::string_view, bool, ModelFactory create, Action<IStorageItem&> onLoad) override {
        IStorageItem& model = *_models.emplace_back(create());
        onLoad(model);
        model.Initialization();
    }

    const StorageValue& GetOrAddValue(std::string_view, StorageValue) override { NotImplemented(); }
    void StoreValue(std::string_view, StorageValue) override { NotImplemented(); }

    std::vector<std::unique_ptr<IStorageItem>> _models;
};

} // namespace Pellory
