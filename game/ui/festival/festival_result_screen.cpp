/*
 * Shows a player the outcome of a finished festival and pays out the hero and the gems. OnShow
 * fills in what is known at once and requests the result; OnRequestFestivalResult then completes
 * the texts, the buttons and the analytics. Which prizes are still open is asked of the
 * leaderboard service each time through CanClaimHero and CanClaimGem, so no copy of that state is
 * kept here. Each claim recolours the buttons and closes the screen once nothing is left to claim.
 */
#include "game/ui/festival/festival_result_screen.h"

#include <utility>

#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/chest/hero_chest_cart_base_data.h"
#include "game/data/common/event_extension.h"
#include "game/data/common/string_extension.h"
#include "game/data/common/ui_extension.h"
#include "game/data/keys/analytic_keys.h"
#include "game/data/keys/localize_key.h"
#include "game/data/keys/storage_keys.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/services/abstraction/i_leaderboard_service.h"
#include "game/services/abstraction/i_profile_service.h"

namespace Pellory {

using namespace AnalyticKeys::Festival;
using StringExtension::ToCachNumberString;
using ToastExtension::ShowLocalizedToast;

void FestivalResultScreen::Configure(const JsonView& settings) {
    FestivalScreen::Configure(settings);
    _loadingPanel = Part("loadingPanel");
    _closeButton = Part("closeButton");
    _failedToWinHero = Part("failedToWinHero");
    _bannerImage = Part<Image>("banner");
    _specialHeroImage = Part<Image>("heroPrize/picture");
    _claimHeroButtonImage = Part<Image>("claimHeroButton");
    _claimButtonImage = Part<Image>("claimButton");
    _titleLabel = Part<Label>("verdict");
    _heroNameText = Part<Label>("heroPrize/caption");
    _effectText = Part<Label>("heroPrize/detail");
    _claimHeroDescriptionText = Part<Label>("heroDescription");
    _userRankText = Part<Label>("standing/rank");
    _usernameText = Part<Label>("standing/playerName");
    _userScoreText = Part<Label>("standing/score/label");
    _gemText = Part<Label>("gemPrize/caption");
    Part<Button>("claimHeroButton")->Clicked.Add({this, &FestivalResultScreen::ClaimHeroButtonClicked});
    Part<Button>("claimButton")->Clicked.Add({this, &FestivalResultScreen::ClaimRewardButtonClicked});
}

void FestivalResultScreen::InjectProperties(IServiceProvider& services) {
    services.SetProperties(_leaderboardService, _profileService, _chestService, _heroService, _currencyService,
                           _storage);
}

void FestivalResultScreen::OnShow(Action<> onClose, bool showAnimation) {
    FestivalScreen::OnShow(std::move(onClose), showAnimation);
    // Needs nothing from the answer, so the banner, the hero and the player's name can be seen
    // while the result loads.
    SetUI();
    SetButtonsColor();
    // Until the result is known there must be a way out.
    _closeButton->SetActive(true);
    _loadingPanel->SetActive(true);
    // Comes after the loading panel is shown, because the handler hides that panel; an answer
    // given at once would otherwise leave it covering the result.
    _leaderboardService->RequestEndFestivalAroundPlayerLeaderboard(
        {this, &FestivalResultScreen::OnRequestFestivalResult});
}

std::string_view FestivalResultScreen::Phase() const {
    return RESULT;
}

// Runs in place of the base version on every tick, so the screen also closes by itself when the
// state changes while it is open.
void FestivalResultScreen::UpdateTimerLabel() {
    if (_festivalService->FestivalState() == EFestivalState::Finished) {
        FestivalScreen::UpdateTimerLabel();
    } else {
        // The results have expired, and their prizes with them.
        CloseSelf();
    }
}

// Won and not yet claimed. CloseScreenIfNeeded asks again right after a claim and relies on the
// service to report that claim by then.
bool FestivalResultScreen::CanClaimHero() const {
    return _leaderboardService->HasSpecialHeroReward() && !_leaderboardService->IsClaimSpecialHero();
}

bool FestivalResultScreen::CanClaimGem() const {
    return _leaderboardService->HasGemReward() && !_leaderboardService->IsClaimGemReward();
}

void FestivalResultScreen::SetUI() {
    const std::string heroName = _festivalService->SpecialHeroName();
    const HeroChestCartBaseData* hero = _chestService->FindHeroByName(heroName);
    // A hero without chest data has no key to translate, so the name is shown just as the festival
    // service gives it.
    _heroNameText->SetText(hero ? _localize->GetTermTranslation(hero->LocalizeNameKey()) : heroName);
    _effectText->SetText(_localize->GetTermTranslation(_festivalService->SpecialHeroEffect()));
    _bannerImage->SetSprite(_festivalService->Banner());
    _specialHeroImage->SetSprite(_festivalService->SpecialHero());
    _usernameText->SetText(_profileService->GetDisplayName(_profileService->DisplayNameLimit()));
}

void FestivalResultScreen::OnRequestFestivalResult(ELeadboarState state) {
    _loadingPanel->SetActive(false);
    // A failed request leaves the close button as OnShow set it, so the player can still get out.
    // The analytics flag also stays untouched, which lets a later successful opening send the
    // events.
    if (state != ELeadboarState::Success) {
        ShowLocalizedToast(*ToastNotification(), LocalizeKey::Failed_To_Get_Festival_Result);
        return;
    }
    SetData();
    SetButtonsColor();
    SendAnalyticEvents();
}

void FestivalResultScreen::SetData() {
    const std::optional<int> position = _leaderboardService->UserPosition();
    const int score = _leaderboardService->UserScore();
    const bool hasWonHero = _leaderboardService->HasSpecialHeroReward();
    // Positions count from 0, so position 0 is shown as "1". A player without a position gets an
    // empty text.
    _userRankText->SetText(position ? ToCachNumberString(*position + 1) : std::string());
    _userScoreText->SetText(ToCachNumberString(score));
    _gemText->SetText(ToCachNumberString(_leaderboardService->GemRewardCount()));
    _titleLabel->SetText(
        _localize->GetTermTranslation(score > 0 ? LocalizeKey::You_Got : LocalizeKey::You_Missed_This_Event));
    _claimHeroDescriptionText->SetText(_localize->GetTermTranslation(
        hasWonHero ? LocalizeKey::Won_Hero_Description : LocalizeKey::Failed_To_Win_Hero_Desc));
    _failedToWinHero->SetActive(!hasWonHero);
    // Takes away the way out while a prize waits. With the hero claimed and the gems still open,
    // CanClaimGem is true and the button stays hidden; with neither prize won it is shown.
    _closeButton->SetActive(!CanClaimHero() && !CanClaimGem());
}

void FestivalResultScreen::SetButtonsColor() {
    _claimHeroButtonImage->SetColor(CanClaimHero() ? _userInterfaceService->ClaimHeroButtonEnabledColor()
                                                   : _userInterfaceService->ClaimHeroButtonDisabledColor());
    // Grey is only a look. The click handlers test the same conditions themselves and answer a
    // click that has nothing to claim with a toast.
    _claimHeroButtonImage->SetGreyscale(!CanClaimHero());
    _claimButtonImage->SetGreyscale(!CanClaimGem());
}

void FestivalResultScreen::SendAnalyticEvents() {
    using StorageKeys::FestivalAnalytics::LEADERBOARD_REWARD;
    // The result arrives anew at each opening, so a stored flag keeps the two events below from
    // being sent again.
    if (_storage->GetValue(LEADERBOARD_REWARD, false)) {
        return;
    }
    _storage->SetValue(LEADERBOARD_REWARD, true);
    const std::string_view outcome = _leaderboardService->HasSpecialHeroReward() ? AWARDED : NO_HERO;
    AnalyticExtension::CustomEvent(*_analytic, FESTIVAL_LEADERBOARD_GEM, GEM_REWARD,
                                   _leaderboardService->GemRewardCount());
    AnalyticExtension::CustomEvent(*_analytic, FESTIVAL_HERO, HERO_QUEST, HERO_QUEST, outcome, outcome);
}

void FestivalResultScreen::ClaimHeroButtonClicked() {
    if (!CanClaimHero()) {
        // Having won the hero and still being unable to claim it means it was claimed before;
        // otherwise it was never won.
        ShowLocalizedToast(*ToastNotification(), _leaderboardService->HasSpecialHeroReward()
                                                     ? LocalizeKey::Already_Claimed_Hero
                                                     : LocalizeKey::YOU_Failed_To_Win_Hero);
        return;
    }
    // The claim is recorded before the hero is handed over, and the buttons are recoloured only
    // afterwards, because their look depends on that record.
    _leaderboardService->ClaimSpecialHeroReward();
    _heroService->AddCart(_festivalService->SpecialHeroName(), 1);
    SetButtonsColor();
    CloseScreenIfNeeded();
    Report(CLAIM_HERO);
}

void FestivalResultScreen::ClaimRewardButtonClicked() {
    if (!CanClaimGem()) {
        ShowLocalizedToast(*ToastNotification(), _leaderboardService->HasGemReward()
                                                     ? LocalizeKey::Already_Claimed_Reward
                                                     : LocalizeKey::Failed_To_Win_Reward);
        return;
    }
    _leaderboardService->ClaimGemPrize();
    const int amount = _leaderboardService->GemRewardCount();
    _currencyService->AddGem(amount);
    // Tells listeners how many gems to animate; the balance itself was raised by AddGem.
    BroadcastEvent<EEventType::AddGemAnimation>(*_event, amount);
    SetButtonsColor();
    CloseScreenIfNeeded();
    Report(CLAIM_GEMS);
}

// Called after each claim. If both prizes were won, the first claim leaves the other one open and
// the screen stays; if only one was won, its claim closes the screen.
void FestivalResultScreen::CloseScreenIfNeeded() {
    if (!CanClaimHero() && !CanClaimGem()) {
        CloseSelf();
        // Reported after CloseSelf, and the calling handler reports its own claim after that, so
        // this object has to outlive the closing.
        Report(CLAIM_ALL);
    }
}

} // namespace Pellory
