/*
 * Declares the screen for a finished festival, from the request for the result to the claiming of
 * its prizes. It adds its own services and widgets to those of the base class and replaces the
 * timer update, so that the screen goes away when the results expire. The close button doubles as
 * state, because the back action is allowed only while it is active.
 */
#pragma once

#include "engine/ui/image.h"
#include "framework/core/storage/i_storage.h"
#include "game/data/common/e_leadboar_state.h"
#include "game/ui/festival/festival_screen.h"

namespace Pellory {

class IChestService;
class ICurrencyService;
class IHeroService;
class ILeaderboardService;
class IProfileService;

/// The player's final place in an ended festival, and its two prizes, each to be claimed once.
class FestivalResultScreen final : public FestivalScreen {
public:
    static constexpr std::string_view SCREEN_NAME = "FestivalResultScreen";

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    void InjectProperties(IServiceProvider& services) override;
    void OnShow(Action<> onClose, bool showAnimation) override;
    /// Only the way the screen shows: while a prize waits, claiming it is the way out.
    bool CanCloseByBack() const override { return _closeButton->IsActiveSelf(); }

private:
    void Configure(const JsonView& settings) override;
    std::string_view Phase() const override;
    // Counts down the time in which the results can still be seen, since the festival itself is
    // already over.
    TimeSpan RemainingTime() const override { return _festivalService->RemainingTimeToSeeResults(); }
    void UpdateTimerLabel() override;

    bool CanClaimHero() const;
    bool CanClaimGem() const;

    void SetUI();
    void OnRequestFestivalResult(ELeadboarState state);
    void SetData();
    void SetButtonsColor();
    void SendAnalyticEvents();
    void ClaimHeroButtonClicked();
    void ClaimRewardButtonClicked();
    void CloseScreenIfNeeded();

    // These are set by InjectProperties; the festival, localization and analytics services are set
    // by the base class in OnInitialized.
    ILeaderboardService* _leaderboardService = nullptr;
    IProfileService* _profileService = nullptr;
    IChestService* _chestService = nullptr;
    IHeroService* _heroService = nullptr;
    ICurrencyService* _currencyService = nullptr;
    IStorage* _storage = nullptr;

    SceneObject* _loadingPanel = nullptr;
    SceneObject* _closeButton = nullptr;
    // Shown exactly when the hero was not won, which SetData decides once the result is in.
    SceneObject* _failedToWinHero = nullptr;
    Image* _bannerImage = nullptr;
    Image* _specialHeroImage = nullptr;
    // Kept for colour and greyscale only; the clicks of the same two parts are connected in
    // Configure.
    Image* _claimHeroButtonImage = nullptr;
    Image* _claimButtonImage = nullptr;
    Label* _titleLabel = nullptr;
    Label* _heroNameText = nullptr;
    Label* _effectText = nullptr;
    Label* _claimHeroDescriptionText = nullptr;
    Label* _userRankText = nullptr;
    Label* _usernameText = nullptr;
    Label* _userScoreText = nullptr;
    Label* _gemText = nullptr;
};

} // namespace Pellory
