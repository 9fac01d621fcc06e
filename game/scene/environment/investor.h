#pragma once

#include <array>
#include <string>

#include "engine/scene/behaviour.h"
#include "framework/core/event/i_event.h"
#include "framework/core/injection/i_service_provider.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/data/chest/gift_data.h"
#include "game/pellory.h"

namespace Orvane {
class Animation;
class ParticleSystem;
class SpriteRenderer;
} // namespace Orvane

namespace Pellory {

class IParticleService;
class ITutorialService;

/// The visitor who appears now and then with a gift, and leaves when it is taken or her time is up.
class Investor final : public Behaviour {
public:
    void Initialization(IServiceProvider& serviceProvider);
    void Setup();
    void Close();
    void UpdateTask();

    void Show(const GiftData& giftData);
    /// From the first puff of her arrival to the last of her departure.
    bool IsVisiting() const { return Object().IsActiveInHierarchy(); }

private:
    void Configure(const JsonView& settings) override;
    void OnClicked();
    void DisableInvestor();
    Routine Arrive();
    Routine Depart();
    void Burst();
    void ReleaseParticles();

    SpriteRenderer* _investorObject = nullptr;
    Animation* _animation = nullptr;
    SceneObject* _startParticlesParent = nullptr;
    SceneObject* _loopParticlesParent = nullptr;
    /// By gift type.
    std::array<std::string, 4> _looks;
    int _particleCount = 1;

    IEvent* _event = nullptr;
    IParticleService* _particleService = nullptr;
    IScreenStack* _screen = nullptr;
    ITutorialService* _tutorialService = nullptr;

    GiftData _giftData;
    float _visibleTime = 0.0f;
    float _showTimer = 0.0f;
    bool _isClickable = false;
    Handle<ParticleSystem> _startParticle;
    Handle<ParticleSystem> _loopParticle;
};

} // namespace Pellory
