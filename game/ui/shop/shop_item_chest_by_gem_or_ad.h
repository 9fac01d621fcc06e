/*
 * Declares the shop item for a chest that can be paid for with an ad or with gems, on top of what
 * ShopItemBase provides. The pointers to scene parts and services start null, so a method that
 * uses one relies on an earlier step having set it.
 */
#pragma once

#include "engine/ui/image.h"
#include "framework/core/event/i_event.h"
#include "framework/core/task/i_timer_task.h"
#include "framework/presentation/ui/i_toast.h"
#include "game/ui/shop/shop_item_base.h"

namespace Pellory {

// Forward declarations are enough for these four, since the header just holds pointers to them;
// code that calls through the pointers needs the full headers.
class AdMarks;
class IAdvertiseService;
class IGiftService;
class ILevelService;

/// The free chest: it costs an ad when its waiting time is over, and gems until then.
class ShopItemChestByGemOrAd final : public ShopItemBase {
public:
    void Buy() override;
    void Initialization(IServiceProvider& serviceProvider) override;
    void OnShow() override;
    void OnClose() override;

private:
    // Private, yet the base class can still reach this override through virtual dispatch.
    void Configure(const JsonView& settings) override;
    void UpdateMode();
    void OnAdDone(bool completelySeen);

    SceneObject* _timerPlaceObj = nullptr;
    SceneObject* _payWithGemObj = nullptr;
    SceneObject* _payWithAdObj = nullptr;
    SceneObject* _notifIcon = nullptr;
    AdMarks* _adMarks = nullptr;
    Image* _timerFiller = nullptr;
    Label* _timerLabel = nullptr;

    ILevelService* _levelService = nullptr;
    ITimerTask* _timerTask = nullptr;
    IGiftService* _giftService = nullptr;
    IAdvertiseService* _advertiseService = nullptr;
    IEvent* _event = nullptr;
    IToast* _toast = nullptr;

    bool _shouldPlayAd = false;
    bool _isWatching = false;
};

} // namespace Pellory
