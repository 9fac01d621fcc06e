/*
 * Ties the festival's screens and widgets to the names under which the registry knows them.
 */
#include "game/ui/festival/festival_behaviours.h"

#include "game/ui/festival/connection_screens.h"
#include "game/ui/festival/festival_poster_screens.h"
#include "game/ui/festival/festival_quest_screen.h"
#include "game/ui/festival/festival_result_screen.h"
#include "game/ui/festival/festival_rules_screen.h"
#include "game/ui/festival/leaderboard.h"
#include "game/ui/festival/leaderboard_item.h"
#include "game/ui/festival/leaderboard_rank_info.h"
#include "game/ui/festival/quest_item.h"
#include "game/ui/festival/quest_panel.h"

namespace Pellory {

// Each key spells its type's name by hand, so renaming a type doesn't change its key, and anything
// that looks a behaviour up by key depends on the exact spelling. A new festival behaviour needs a
// line here to be known to the registry. FestivalPosterScreen, the base that EnterFestivalScreen
// builds on, has no entry of its own.
void RegisterFestivalBehaviours(BehaviourRegistry& registry) {
    registry.Add<FestivalInfoScreen>("FestivalInfoScreen");
    registry.Add<EnterFestivalScreen>("EnterFestivalScreen");
    registry.Add<FestivalRulesScreen>("FestivalRulesScreen");
    registry.Add<FestivalQuestScreen>("FestivalQuestScreen");
    registry.Add<QuestPanel>("QuestPanel");
    registry.Add<QuestItem>("QuestItem");
    registry.Add<Leaderboard>("Leaderboard");
    registry.Add<LeaderboardItem>("LeaderboardItem");
    registry.Add<LeaderboardRankInfo>("LeaderboardRankInfo");
    registry.Add<FestivalResultScreen>("FestivalResultScreen");
    registry.Add<WeakConnectionScreen>("WeakConnectionScreen");
    registry.Add<ConnectionLostScreen>("ConnectionLostScreen");
    registry.Add<ConnectYourInternetScreen>("ConnectYourInternetScreen");
}

} // namespace Pellory
