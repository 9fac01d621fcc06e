/*
 * Declares a screen that is made ready in two steps: Configure finds the cards and labels in the
 * scene, then OnInitialized fetches the services and passes them on to the cards. OnShow uses
 * these pointers without testing them, so both steps must come before it.
 */
#pragma once

#include <vector>

#include "framework/core/task/i_timer_task.h"
#include "framework/presentation/ui/base_screen_item.h"
#include "game/data/keys/screen_names.h"
#include "game/ui/shop/wallet_labels.h"

namespace Pellory {

class HeroOfDayCard;
class IChestService;
class IRewardService;

/// The day's six hero cards with their redraw, and the team packs below them.
class HeroOfDayScreen final : public BaseScreenItem {
public:
    static constexpr std::string_view SCREEN_NAME = ScreenNames::HERO_OF_DAY;

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    bool HasBlackScreen() const override { return false; }

    void OnInitialized() override;
    void OnShow(Action<> onClose, bool showAnimation) override;
    void OnHide(bool isDeactivate, float delay) override;
    void OnClose(float delay) override;

private:
    void Configure(const JsonView& settings) override;
    void SetWatching(bool isWatching);
    void SetScreen();
    void UpdateTimerText();

    void OnRefreshHeroCardsButtonClicked();
    void OnShopButtonClicked();

    // Found among the child objects in Configure and not owned here.
    std::vector<HeroOfDayCard*> _heroCardArray;
    Label* _refreshHeroCardsPriceLabel = nullptr;
    Label* _newHeroesAppearTimerLabel = nullptr;
    WalletLabels _wallet;

    IRewardService* _rewardService = nullptr;
    IEvent* _event = nullptr;
    IChestService* _chestService = nullptr;
    ITimerTask* _timerTask = nullptr;
    // True from OnShow until the next OnHide or OnClose. SetWatching compares against it, so the
    // listener and the timer are not added twice or removed twice.
    bool _isWatching = false;
};

} // namespace Pellory
