/*
 * Declares the adapter for a service that identifies events by colon-separated ids. The one-line
 * methods fix the wording and order of the id parts and pass them to SendId, while level and
 * currency calls have events of their own in the service. Ads and purchases come from the base
 * class and leave through Send. No state is kept here besides the service reference.
 */
#pragma once

#include "game/handlers/analytics/named_event_analytic_handler.h"
#include "platform/ports/i_design_event_service.h"

namespace Pellory {

/// Reports to the service whose events are ids such as "RV:Investor".
class DesignEventAnalyticHandler final : public NamedEventAnalyticHandler,
                                         public IEngagementAnalytic,
                                         public ITutorialAnalytic,
                                         public ILevelAnalytic,
                                         public IResourceAnalytic {
public:
    // Initialises the service, then sends startEventName as an id unless it is empty. The names
    // given to the base class make purchase events carry "packName" and "orderId".
    DesignEventAnalyticHandler(IDesignEventService& service, std::string_view startEventName);

    std::string_view AnalyticType() const override;
    void SetABTestTag(std::string_view abTestTag) override;
    /// Up to three values become parts of the id, without their names; more are sent as custom fields.
    void CustomEvent(std::string_view eventName, EventParameters parameters) override;

    void StartLevel(std::string_view levelId, int levelIndex, std::optional<int> score) override;
    void LevelCompleted(std::string_view levelId, int levelIndex, std::optional<int> score) override;
    void EarnCurrency(std::string_view currencyType, int count, std::string_view earnType,
                      std::string_view gainType) override;
    void SpendCurrency(std::string_view currencyType, int count, std::string_view spendType,
                       std::string_view spendMeta) override;
    // Tutorial calls are accepted because the interface asks for them, but they send nothing.
    void StartTutorial(std::string_view, std::string_view, int) override {}
    void CompleteTutorial(std::string_view, std::string_view, int) override {}

    // Sends nothing; of the two invitation calls, InviteClick is the one that is reported.
    void InvideFriendClicked(std::string_view) override {}
    void FriendHelpClicked(std::string_view location) override { SendId({"Help", location, "Touched"}); }
    void RateUsClicked(std::string_view location) override { SendId({"Rate", location, "Touched"}); }
    // A single part gives an id without a colon.
    void ReferralUser() override { SendId({"ReferralUser"}); }
    void FreeCoinsClick(std::string_view type) override { SendId({"FreeCoin", type, "Touched"}); }
    // This and WatchVideoAd share their first two parts and differ in the last, so a location
    // "Lobby" gives "VideoAd:Lobby:Touched" for the click and "VideoAd:Lobby:Watched" for the
    // view.
    void VideoAdClick(std::string_view location) override { SendId({"VideoAd", location, "Touched"}); }
    void WatchVideoAd(std::string_view location) override { SendId({"VideoAd", location, "Watched"}); }
    void InviteClick(std::string_view location) override { SendId({"InviteButton", location, "Touched"}); }
    void DailyReward(std::string_view type) override { SendId({"DailyReward", type}); }

    void ShopOpen(std::string_view location) { SendId({"ShopOpen", location}); }
    // The item comes before the location, so "Starter" in "Lobby" gives "PackClick:Starter:Lobby".
    void ShopPackClick(std::string_view itemName, std::string_view location) {
        SendId({"PackClick", itemName, location});
    }
    // The state comes first in the arguments but last in the id: false with "Settings" gives
    // "Music:Settings:Off".
    void OnMusicClicked(bool isOn, std::string_view location) { SendId({"Music", location, isOn ? "On" : "Off"}); }
    // The id says "Sound", although the method speaks of effects.
    void OnEffectClicked(bool isOn, std::string_view location) { SendId({"Sound", location, isOn ? "On" : "Off"}); }

private:
    void Send(std::string_view eventName, EventParameters parameters) override;
    // Joins the parts with colons and sends the result without custom fields. The parts are views,
    // read before the call returns.
    void SendId(std::initializer_list<std::string_view> parts);

    IDesignEventService& _service;
};

} // namespace Pellory
