#pragma once

#include "engine/base/text.h"
#include "framework/core/resource/data_collection.h"
#include "framework/core/resource/i_variable_database.h"
#include "game/pellory.h"

namespace Pellory {

/// The power-ups of one data collection, by name and in the collection's order.
template <class Powerup>
class PowerupTable {
public:
    /// Throws when the collection is missing or names a power-up twice.
    void Load(IVariableDatabase& variableDatabase, std::string_view collectionName) {
        const auto* collection = variableDatabase.GetDataObject<DataCollection<Powerup>>(collectionName);
        if (!collection) {
            throw DataError(fmt::format("{} is missing or faulty", collectionName));
        }
        for (const auto& powerup : collection->Items()) {
            if (!powerup || !_byName.emplace(powerup->PowerUpName(), powerup.get()).second) {
                throw DataError(fmt::format("{}: entry {} is empty or repeats a name", collectionName, _all.size()));
            }
            _all.push_back(powerup.get());
        }
    }

    const std::vector<const Powerup*>& All() const { return _all; }

    const Powerup* Find(std::string_view name) const {
        const auto found = _byName.find(name);
        return found == _byName.end() ? nullptr : found->second;
    }

private:
    std::vector<const Powerup*> _all;
    TextMap<const Powerup*> _byName;
};

} // namespace Pellory
