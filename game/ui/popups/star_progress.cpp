/*
 * Shows stars, a progress bar and a gem, and plays the effects that celebrate an upgrade. Show
 * sets the lasting state, while Celebrate starts two routines that run side by side, one for the
 * gem and one for the bonuses. They share _hasGemLeft, which decides whether the gem stays visible
 * once its animation is over.
 */
#include "game/ui/popups/star_progress.h"

#include "engine/animation/animation.h"
#include "engine/ui/image.h"

namespace Pellory {

namespace {

constexpr std::string_view UPGRADE_GEM_IDLE_ANIMATION = "UpgradeGemIdle";
constexpr std::string_view UPGRADE_GEM_ACHIEVE_ANIMATION = "UpgradeGemAchieve";
constexpr std::string_view BONUS_EFFECT_COME_IN = "BonusEffectComeIn";
constexpr std::string_view BONUS_EFFECT_GO_OUT = "BonusEffectGoOut";
constexpr std::string_view BONUS_EFFECT_HIDE_IDLE = "BonusEffectHideIdle";
constexpr float BONUS_STEP = 0.5f;

} // namespace

void StarProgress::Configure(const JsonView&) {
    _starParents = PartsIn("stars");
    for (std::size_t i = 0; i < _starParents.size(); ++i) {
        // Added in the order of _starParents, so one index serves both lists in Show.
        _starImage.push_back(Part<Image>("stars/" + _starParents[i]->Name() + "/won"));
    }
    _progressFill = Part<Image>("progress/fill");
    _gemIconAnimation = Part<Animation>("gemIcon");
    _2XProfitBonusAnimation = Part<Animation>("profitBonus");
    _newMachineBonusAnimation = Part<Animation>("machineBonus");
}

void StarProgress::Show(int starCount, int maxStar, float progress) {
    for (std::size_t i = 0; i < _starParents.size(); ++i) {
        // With maxStar 3 and starCount 2, three stars are visible and the first two are shown as
        // won.
        _starParents[i]->SetActive(std::cmp_less(i, maxStar));
        _starImage[i]->SetEnabled(std::cmp_less(i, starCount));
    }
    _progressFill->SetFillAmount(progress);
    _hasGemLeft = starCount != maxStar;
    // While the win animation plays the gem is left alone, so it does not vanish halfway; RestGem
    // applies _hasGemLeft afterwards.
    if (!_gemIconAnimation->IsPlaying(UPGRADE_GEM_ACHIEVE_ANIMATION)) {
        _gemIconAnimation->SetActive(_hasGemLeft);
    }
}

void StarProgress::Celebrate(bool addDevice) {
    // Ends an earlier celebration first, so that two sets of routines never drive the same
    // animations.
    StopCelebrating();
    StartRoutine(WinGem());
    StartRoutine(ShowUpgradeEffects(addDevice));
}

void StarProgress::StopCelebrating() {
    StopAllRoutines();
    // A stopped WinGem never reaches its own RestGem, so the gem is put back to rest here.
    RestGem();
    _2XProfitBonusAnimation->Play(BONUS_EFFECT_HIDE_IDLE);
    _newMachineBonusAnimation->Play(BONUS_EFFECT_HIDE_IDLE);
}

Routine StarProgress::WinGem() {
    _gemIconAnimation->Play(UPGRADE_GEM_ACHIEVE_ANIMATION);
    co_await WaitForSeconds(_gemIconAnimation->Length(UPGRADE_GEM_ACHIEVE_ANIMATION));
    RestGem();
}

void StarProgress::RestGem() const {
    _gemIconAnimation->SetActive(_hasGemLeft);
    _gemIconAnimation->Play(UPGRADE_GEM_IDLE_ANIMATION);
}

// Without a device the profit bonus leaves at 1.0 seconds and all is hidden at 1.5. With one, the
// machine bonus enters at 0.5 and leaves at 1.5, which moves those times to 2.0 and 2.5.
Routine StarProgress::ShowUpgradeEffects(bool addDevice) {
    _2XProfitBonusAnimation->Play(BONUS_EFFECT_COME_IN);
    co_await WaitForSeconds(BONUS_STEP);
    if (addDevice) {
        _newMachineBonusAnimation->Play(BONUS_EFFECT_COME_IN);
        co_await WaitForSeconds(2.0f * BONUS_STEP);
        _newMachineBonusAnimation->Play(BONUS_EFFECT_GO_OUT);
    }
    co_await WaitForSeconds(BONUS_STEP);
    _2XProfitBonusAnimation->Play(BONUS_EFFECT_GO_OUT);
    co_await WaitForSeconds(BONUS_STEP);
    _2XProfitBonusAnimation->Play(BONUS_EFFECT_HIDE_IDLE);
    _newMachineBonusAnimation->Play(BONUS_EFFECT_HIDE_IDLE);
}

} // namespace Pellory
