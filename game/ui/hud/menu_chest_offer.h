#pragma once

#include "framework/core/event/i_event.h"
#include "framework/core/injection/i_service_provider.h"
#include "game/ui/hud/sliding_offer.h"

namespace Orvane {
class Image;
class Label;
} // namespace Orvane

namespace Pellory {

class IChestService;

/// The chests that wait to be opened; a tap opens the oldest.
class MenuChestOffer final : public SlidingOffer {
public:
    void Initialization(IServiceProvider& services);
    SceneObject& TutorialPoint() const { return *Part("TutorialPoint"); }

private:
    void Configure(const JsonView& settings) override;
    void CheckChests();
    void OnShowChestClicked();

    Image* _chestImage = nullptr;
    Label* _chestCount = nullptr;
    SceneObject* _chestCountHolder = nullptr;

    IChestService* _chestService = nullptr;
    IEvent* _event = nullptr;
};

} // namespace Pellory
