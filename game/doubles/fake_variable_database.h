/*
 * Serves the pack offers from the real assets, loading them on the first request and handing out
 * the same object afterwards. Any other data object is reported as absent with null, while the
 * other kinds of lookup throw.
 */
#pragma once

#include <memory>

#include "engine/assets/assets.h"
#include "framework/core/resource/i_variable_database.h"
#include "game/data/keys/variable_key.h"
#include "game/data/shop/pack_offers_data.h"
#include "game/doubles/not_implemented.h"

namespace Pellory {

/// Knows one data object: the table of pack offers.
class FakeVariableDatabase final : public IVariableDatabase {
public:
    explicit FakeVariableDatabase(Assets& assets) : _assets(assets) {}

    void UnloadConfigData(std::string_view) override { NotImplemented(); }

private:
    void* FindDataObject(std::string_view key, RecordType type) override {
        // The result is an untyped pointer, so the key alone is not enough: the requested type
        // must match before the caller may treat it as PackOffersData.
        if (key != VariableKey::PACK_OFFERS_COLLECTION || type.id != TypeOf<PackOffersData>()) {
            return nullptr;
        }
        if (!_packOffers) {
            _packOffers = _assets.Load<PackOffersData>(key);
        }
        // Ownership stays with _packOffers, so the pointer is good only as long as this database
        // lives.
        return _packOffers.get();
    }

    Variable FindVariable(std::string_view) const override { NotImplemented(); }
    void* FindContent(std::string_view, RecordType) override { NotImplemented(); }
    Task<void*> FindContentAsync(std::string, RecordType) override { NotImplemented(); }

    Assets& _assets;
    std::shared_ptr<PackOffersData> _packOffers;
};

} // namespace Pellory
