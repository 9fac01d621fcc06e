/*
 * Declares the screen that holds the quests and the leaderboard of a festival in progress. The
 * base class supplies the name, the countdown and the reports, and this class supplies the phase,
 * the time left to the end and the handling of the tabs.
 */
#pragma once

#include "engine/ui/image.h"
#include "game/data/keys/screen_names.h"
#include "game/ui/festival/festival_screen.h"

namespace Pellory {

class IGameplayService;
class Leaderboard;
class QuestPanel;
class TabController;

/// The home of a running festival: one tab of quests, one for the leaderboard.
class FestivalQuestScreen final : public FestivalScreen {
public:
    static constexpr std::string_view SCREEN_NAME = ScreenNames::FESTIVAL_QUEST;

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    void OnInitialized() override;
    void OnShow(Action<> onClose, bool showAnimation) override;

private:
    void Configure(const JsonView& settings) override;
    std::string_view Phase() const override;
    TimeSpan RemainingTime() const override { return _festivalService->RemainingTimeToEnd(); }

    void OnTabButtonClicked(int tabIndex);
    void OnRewardSelected();
    void OnLeaderboardSelected();

    // Filled in OnInitialized, while the widgets below come from Configure; OnShow needs both.
    IGameplayService* _gameplayService = nullptr;
    TabController* _tabController = nullptr;
    QuestPanel* _questPanel = nullptr;
    Leaderboard* _leaderboard = nullptr;
    SceneObject* _joinButton = nullptr;
    Image* _heroImage = nullptr;
};

} // namespace Pellory
