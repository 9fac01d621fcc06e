#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/scene/engine.h"
#include "game/pellory.h"

namespace Pellory {

/// What the checks share: the assets, a place to build templates without running them, and the findings.
class Inspection {
public:
    explicit Inspection(Engine& engine);
    ~Inspection();

    Engine& GetEngine() const { return _engine; }
    JsonView Document(std::string_view name) const { return _engine.Assets().Document(name); }
    /// The entries of a list in an asset.
    std::vector<JsonView> Rows(std::string_view name, std::string_view key) const {
        return Document(name)[key].Items();
    }
    SceneObject& Build(std::string_view templateName) const { return _engine.Instantiate(templateName, _bench); }

    void Expect(bool isSound, const JsonView& place, std::string_view problem);

    /// Data too broken to be read ends only this check.
    template <class Check>
    void Run(Check check) {
        try {
            check();
        } catch (const DataError& error) {
            _problems.insert(error.what());
        }
    }

    std::vector<std::string> Problems() const { return {_problems.begin(), _problems.end()}; }

private:
    Engine& _engine;
    SceneObject* _bench;
    std::set<std::string> _problems;
};

inline std::string Text(const JsonView& row, std::string_view key) {
    return row.Get<std::string>(key, "");
}

/// The first row whose `key` is `value`, or an absent view.
JsonView FindRow(const std::vector<JsonView>& rows, std::string_view key, std::string_view value);

inline bool HasRow(const std::vector<JsonView>& rows, std::string_view key, std::string_view value) {
    return static_cast<bool>(FindRow(rows, key, value));
}

// The checks, by subject.
void CheckReferences(Inspection& inspection);
void CheckRestaurants(Inspection& inspection);
void CheckTutorials(Inspection& inspection);
void CheckCards(Inspection& inspection);
void CheckShop(Inspection& inspection);
void CheckFestivals(Inspection& inspection);

/// What a restaurant's upgrades add to the one of each that it opens with.
struct Purchases {
    int customers = 0;
    int waiters = 0;
    int chefs = 0;
};

/// The rules and the floor plan of one restaurant template.
void CheckRestaurant(Inspection& inspection, std::string_view templateName, const Purchases& purchases);
/// The configuration asset of a restaurant template.
JsonView ConfigurationOf(const Inspection& inspection, std::string_view templateName);

} // namespace Pellory
