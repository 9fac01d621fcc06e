/*
 * Drives the two-tab screen of a running festival. Configure looks up the widgets, OnInitialized
 * passes services to both panels and then hooks up the tabs, and OnShow picks what the player sees
 * at each opening. A tab press comes back as an index to OnTabButtonClicked, which starts the
 * matching panel.
 */
#include "game/ui/festival/festival_quest_screen.h"

#include <utility>

#include "engine/ui/button.h"
#include "game/data/keys/analytic_keys.h"
#include "game/services/abstraction/i_gameplay_service.h"
#include "game/ui/festival/leaderboard.h"
#include "game/ui/festival/quest_panel.h"
#include "game/ui/widgets/tab_controller.h"

namespace Pellory {
namespace {

constexpr int QUEST_TAB = 0;
constexpr int LEADERBOARD_TAB = 1;

} // namespace

void FestivalQuestScreen::Configure(const JsonView& settings) {
    FestivalScreen::Configure(settings);
    _tabController = Part<TabController>("tabs");
    _questPanel = Part<QuestPanel>("quests");
    _leaderboard = Part<Leaderboard>("leaderboard");
    _heroImage = Part<Image>("hero");
    _joinButton = Part("joinButton");
    Part<Button>("joinButton")->Clicked.Add({this, &FestivalQuestScreen::OnJoinButtonClicked});
}

void FestivalQuestScreen::OnInitialized() {
    FestivalScreen::OnInitialized();
    IServiceProvider& services = *ServiceProvider();
    services.SetProperties(_gameplayService);
    // The leaderboard keeps pointers to the services it gets here and uses them unchecked, so this
    // has to run before its first OnShow.
    services.InvokeInitMethod(*_leaderboard, &Leaderboard::Initialization);
    _questPanel->Initialization(services);
    _tabController->Initialization({this, &FestivalQuestScreen::OnTabButtonClicked});
}

void FestivalQuestScreen::OnShow(Action<> onClose, bool showAnimation) {
    FestivalScreen::OnShow(std::move(onClose), showAnimation);
    const bool isInFestival = _gameplayService->CurrentGameplayType() == EGamplayType::Festival;
    // The button and the hero picture exclude each other: a player already in festival gameplay
    // has nothing to join and sees the hero instead.
    _joinButton->SetActive(!isInFestival);
    _heroImage->SetActive(isInFestival);
    _heroImage->SetSprite(_festivalService->SpecialHero());
    _tabController->SelectFirstTab();
}

std::string_view FestivalQuestScreen::Phase() const {
    return AnalyticKeys::Festival::START;
}

void FestivalQuestScreen::OnTabButtonClicked(int tabIndex) {
    if (tabIndex == QUEST_TAB) {
        OnRewardSelected();
    } else if (tabIndex == LEADERBOARD_TAB) {
        OnLeaderboardSelected();
    }
}

void FestivalQuestScreen::OnRewardSelected() {
    _questPanel->ShowQuests();
    // Makes the board disregard answers still under way, so that no late row or error toast turns
    // up over the quests.
    _leaderboard->OnClose();
}

void FestivalQuestScreen::OnLeaderboardSelected() {
    _leaderboard->OnShow();
    Report(AnalyticKeys::Festival::LEADERBOARD_TAB);
}

} // namespace Pellory
