/*
 * Checks that the tutorials of the first two restaurants follow each other as planned.
 * CheckTutorials starts at the session named in a restaurant's configuration, follows each session
 * to its successor, and compares the types it met with that restaurant's row in JOURNEYS.
 */
#include "game/data/config/level_data_collection.h"
#include "tools/content_check/inspection.h"

namespace Pellory {
namespace {

/// The sessions of the first two restaurants, in the order that they rely on each other.
const std::vector<std::string> JOURNEYS[] = {
    {"UnlockFoodDeviceTutorial", "UpgradeFoodDeviceTutorial", "UpgradeFoodDeviceLoopTutorial",
     "FirstGameUpgradeTutorial", "RenovateUnlockTutorial", "LevelCompeleteTutorial"},
    {"ChestTutorial", "FirstSelectHeroTutorial", "UnlockFoodDeviceLevel2Tutorial"},
};

/// The footer's buttons take over from here.
constexpr int FIRST_UNGUIDED_LEVEL = 15;

void CheckSession(Inspection& inspection, const JsonView& session, const std::string& firstFood) {
    inspection.Expect(session["_nextSessionName"].Items().size() <= 1, session, "needs one successor at most");
    // A session that names no food passes, since the first food is the default.
    inspection.Expect(session.Get("_targetFoodType", firstFood) == firstFood, session, "must point at the first food");
    for (const auto& [key, value] : session.Members()) {
        // Takes a numeric member by its name in upper or lower case, so "_minLevel": 14 passes and
        // 15 fails.
        const bool isLevel = value.IsNumber() && ToLower(key).find("level") != std::string::npos;
        inspection.Expect(!isLevel || value.As<float>() < FIRST_UNGUIDED_LEVEL, value, "must stay below level 15");
    }
}

} // namespace

void CheckTutorials(Inspection& inspection) {
    const std::vector<JsonView> levels = inspection.Rows(LevelDataCollection::COLLECTION_NAME, "_levelBaseData");
    for (std::size_t i = 0; i < std::min(levels.size(), std::size(JOURNEYS)); ++i) {
        const JsonView configuration = ConfigurationOf(inspection, Text(levels[i], "_sceneName"));
        const std::vector<JsonView> foods = configuration["_foodCreatorBaseDatas"].Items();
        std::vector<std::string> journey;
        // Stops one session beyond the expected number: sessions that lead back to each other
        // would go on for ever, and one too many already makes the journeys differ.
        for (std::string name = Text(configuration, "_firstTutorialName");
             !name.empty() && journey.size() <= JOURNEYS[i].size();) {
            const JsonView session = inspection.Document(name);
            CheckSession(inspection, session, foods.empty() ? "" : Text(foods.front(), "_foodType"));
            journey.push_back(Text(session, "type"));
            const std::vector<JsonView> next = session["_nextSessionName"].Items();
            name = next.empty() ? "" : next.front().As<std::string>();
        }
        inspection.Expect(journey == JOURNEYS[i], configuration,
                          "its tutorial lacks a session, or has them out of order");
    }
}

} // namespace Pellory
