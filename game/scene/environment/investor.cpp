/*
 * Runs a visit from Show to the end of Depart. Show picks the sprite and particles by gift type
 * and starts the arrival; UpdateTask counts the time, and a click opens the offer screen with the
 * stored gift. Leaving goes through DisableInvestor, reached by the OnHideInvestor event or by the
 * timer, and _isClickable marks the stretch in which clicks and a departure are accepted.
 * Initialization must have supplied the services before Setup or Show runs.
 */
#include "game/scene/environment/investor.h"

#include "engine/animation/animation.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/data/common/event_extension.h"
#include "game/data/keys/particle_keys.h"
#include "game/data/keys/remote_config_key.h"
#include "game/scene/npc/figure_clips.h"
#include "game/services/abstraction/i_particle_service.h"
#include "game/services/abstraction/i_remote_service.h"
#include "game/services/abstraction/i_tutorial_service.h"
#include "game/ui/popups/invenstor_offer_screen.h"
#include "game/ui/widgets/sprite_button.h"

namespace Pellory {
namespace {

constexpr std::string_view COME_IN_ANIMATION = "InvestorComeIn";
constexpr std::string_view COME_OUT_ANIMATION = "InvestorComeOut";

// The start effect bursts at both arrival and departure; the loop effect is held until
// ReleaseParticles.
struct GiftParticles {
    std::string_view start;
    std::string_view loop;
};

/// By gift type.
constexpr GiftParticles GIFT_PARTICLES[] = {
    {ParticleKeys::INVESTOR_GOLD_PARTICLE_START, ParticleKeys::INVESTOR_GOLD_PARTICLE_LOOP},
    {ParticleKeys::INVESTOR_GEM_PARTICLE_START, ParticleKeys::INVESTOR_GEM_PARTICLE_LOOP},
    {ParticleKeys::INVESTOR_BOOSTER_INCOME_PARTICLE_START, ParticleKeys::INVESTOR_BOOST_INCOME_PARTICLE_LOOP},
    {ParticleKeys::INVESTOR_BOOSTER_SPEED_PARTICLE_START, ParticleKeys::INVESTOR_BOOST_SPEED_PARTICLE_LOOP},
};

} // namespace

void Investor::Configure(const JsonView& settings) {
    _investorObject = Part<SpriteRenderer>("torso");
    _animation = Part<Animation>();
    _startParticlesParent = Part("startParticles");
    _loopParticlesParent = Part("loopParticles");
    _looks = settings.Get<decltype(_looks)>("looks");
    settings.Read("particleCount", _particleCount);
    Part<SpriteButton>("torso")->OnClick().Add({this, &Investor::OnClicked});
}

void Investor::Initialization(IServiceProvider& serviceProvider) {
    serviceProvider.SetProperties(_event, _particleService, _screen, _tutorialService);
    _visibleTime =
        serviceProvider.GetRequiredService<IRemoteService>().GetFloatValue(RemoteConfigKey::InvestorVisibleInterval);
}

void Investor::Setup() {
    ListenToEvent<EEventType::OnHideInvestor>(*_event, {this, &Investor::DisableInvestor});
}

void Investor::Close() {
    RemoveEventListener<EEventType::OnHideInvestor>(*_event, {this, &Investor::DisableInvestor});
    ReleaseParticles();
    SetActive(false);
}

void Investor::UpdateTask() {
    if (!_isClickable) {
        return;
    }
    // Counts from Show, so the two seconds of the arrival are part of _visibleTime.
    _showTimer += DeltaTime();
    if (_showTimer >= _visibleTime) {
        BroadcastEvent<EEventType::OnHideInvestor>(*_event);
        // Behind an opening screen she is not listening yet, and must leave all the same.
        DisableInvestor();
    }
}

void Investor::Show(const GiftData& giftData) {
    _giftData = giftData;
    _isClickable = true;
    _showTimer = 0.0f;
    SetActive(true);

    // A gift of type None borrows the first look and the gold particles. Other types index both
    // tables directly, so each needs an entry in both; at() throws on an index past the looks
    // before the unchecked particle table is read.
    const auto kind = giftData.GiftType() == EGiftTypes::None ? 0 : static_cast<std::size_t>(giftData.GiftType());
    _investorObject->SetSprite(_looks.at(kind));
    _startParticle = _particleService->EmitParticle(GIFT_PARTICLES[kind].start, _startParticlesParent, {}, 0.0f);
    _loopParticle = _particleService->EmitParticle(GIFT_PARTICLES[kind].loop, _loopParticlesParent, {}, 0.0f);
    BroadcastEvent<EEventType::OnShowInvestor>(*_event, _giftData);
    StartRoutine(Arrive());
}

void Investor::OnClicked() {
    // One open screen still lets the click through; a second one blocks it.
    if (!_isClickable || _tutorialService->IsTutorialRunning() || _screen->OpenScreenCount() > 1) {
        return;
    }
    if (auto* offer = _screen->ShowScreen<InvenstorOfferScreen>(InvenstorOfferScreen::SCREEN_NAME,
                                                                ECanvasType::ScreenCanvas, EPreviousScreenAct::None)) {
        offer->SetData(_giftData);
    }
}

void Investor::DisableInvestor() {
    // The exchange lets only the first call of a visit start Depart, so the event and the timer's
    // direct call can both arrive.
    if (std::exchange(_isClickable, false)) {
        // Cuts an unfinished arrival short. If she is hidden 1.2 seconds in, the way out plays at
        // 1.7, and the arrival's last step would replace it with the stay animation at 2.0.
        StopAllRoutines();
        StartRoutine(Depart());
    }
}

Routine Investor::Arrive() {
    _investorObject->SetActive(false);
    Burst();
    co_await WaitForSeconds(1.0f);
    _investorObject->SetActive(true);
    _animation->Play(COME_IN_ANIMATION);
    co_await WaitForSeconds(1.0f);
    _animation->Play(STAY_ANIMATION);
}

// The way out starts at 0.5 seconds, the figure vanishes at 2.0, and the object stays active until
// 3.5 before the particles go back.
Routine Investor::Depart() {
    Burst();
    co_await WaitForSeconds(0.5f);
    _animation->Play(COME_OUT_ANIMATION);
    co_await WaitForSeconds(1.5f);
    _investorObject->SetActive(false);
    co_await WaitForSeconds(1.5f);
    ReleaseParticles();
    SetActive(false);
}

void Investor::Burst() {
    if (_startParticle) {
        _startParticle->SetActive(true);
        _startParticle->Emit(_particleCount);
    }
}

void Investor::ReleaseParticles() {
    for (Handle<ParticleSystem>* particle : {&_startParticle, &_loopParticle}) {
        // Each handle is cleared as it is read, so a Close after a finished departure does not
        // return the same system twice.
        if (ParticleSystem* system = std::exchange(*particle, nullptr).Get()) {
            _particleService->BackToPool(system);
        }
    }
}

} // namespace Pellory
