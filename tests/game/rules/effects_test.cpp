/*
 * Covers effects that run for a time: income boosts, boosters, particles and the boost time
 * granted by ads. Boosters and particles are driven by stepping the engine, whereas the ad tests
 * set the remaining time directly and publish remote values by event. The tests look at both the
 * state and the events, since listeners may ask a service about its state while an event is being
 * delivered.
 */
#include <gmock/gmock.h>

#include "game/services/abstraction/i_booster_service.h"
#include "game/services/abstraction/i_decoration_service.h"
#include "game/services/abstraction/i_particle_service.h"
#include "tests/game/rules/rules_fixture.h"

namespace Pellory::RulesTesting {
namespace {

class EffectsTest : public RulesFixture {
protected:
    IBoosterService& Boosters() const { return Get<IBoosterService>(); }

    void PublishAdMinutes(float minutes) {
        // The value has to be stored before the event goes out, because the event is what tells
        // the services to read it.
        remote.values["PowerUp2xTime"] = minutes;
        BroadcastEvent<EEventType::OnRemoteValuesPublished>(Bus());
    }
};

TEST_F(EffectsTest, BoostsMultiplyWhatCustomersPay) {
    std::vector<double> earned;
    ListenToEvent<EEventType::OnRecieveFoodCoin>(
        Bus(), Action<CurrencyCarrier>::Unowned([&](CurrencyCarrier amount) { earned.push_back(ValueOf(amount)); }));

    Wallet().AddCoin({5, 0});
    Get<IDecorationService>().AddTimeFor2xIncome();
    Wallet().AddCoin({5, 0});
    Boosters().ActiveTimeBaseBooster(EBoosterEffectType::Income5x, false);
    Wallet().AddCoin({5, 0});
    Wallet().AddCoinWithoutBooster({5, 0});

    // The factors multiply: 5, then 5 x 2 = 10, then 5 x 2 x 5 = 50. The last 5 coins skip the
    // boosts and raise no event, but they do count towards the total of 70.
    EXPECT_THAT(earned, ::testing::ElementsAre(5, 10, 50));
    EXPECT_EQ(Coins(), "70.0");
}

TEST_F(EffectsTest, ABoosterIsOverByTheTimeItsEndIsAnnounced) {
    std::vector<const IBooster*> currentAtEnd;
    // Asks for the current booster from inside the event. A listener that recalculates speed at
    // this moment must no longer find the one that is ending.
    ListenToEvent<EEventType::OnBoosterEnd>(Bus(), Action<const IBooster&>::Unowned([&](const IBooster&) {
                                                currentAtEnd.push_back(Boosters().CurrentBooster());
                                            }));
    Boosters().ActiveTimeBaseBooster(EBoosterEffectType::AllSpeed, true);
    Step(7.5);
    EXPECT_NE(Boosters().GetWorkerSpeedBooster(), nullptr);
    EXPECT_EQ(Boosters().GetProfitMultiBooster(), nullptr);
    // The booster still runs at 7.5 seconds and must be over by 8.5.
    Step(1);
    EXPECT_THAT(currentAtEnd, ::testing::ElementsAre(nullptr));
}

TEST_F(EffectsTest, AnEarlierBoosterDoesNotEndALaterOne) {
    // Tried with a different and with the same effect, because a second booster of the same type
    // must also get its own full time.
    for (const EBoosterEffectType later : {EBoosterEffectType::Income5x, EBoosterEffectType::AllSpeed}) {
        Boosters().ActiveTimeBaseBooster(EBoosterEffectType::AllSpeed, false);
        Step(3);
        Boosters().ActiveTimeBaseBooster(later, false);
        // Five seconds after the first booster started, but only two after the second. An end
        // still pending from the first must not stop the second.
        Step(2);
        ASSERT_NE(Boosters().CurrentBooster(), nullptr);
        EXPECT_EQ(Boosters().CurrentBooster()->EffectType(), later);
        Step(9);
        EXPECT_EQ(Boosters().CurrentBooster(), nullptr);
    }
}

TEST_F(EffectsTest, ParticlesAreReusedAndOutliveTheLevel) {
    auto& particles = Get<IParticleService>();
    SceneObject& counter = GetEngine().CreateObject("Counter");
    const Handle<ParticleSystem> first = particles.EmitParticle("CoinParticle");
    const Handle<ParticleSystem> second = particles.EmitParticle("CoinParticle");
    EXPECT_NE(first.Get(), second.Get());
    Step(2);
    // Two particles running at once need two instances. After two seconds both are free, and the
    // one handed out last is used again, this time attached to the counter.
    EXPECT_EQ(particles.EmitParticle("CoinParticle", &counter, Vector2(0.0f), 0.0f), second.Get());

    CloseLevel();
    // The particle was attached to this object, so it has to be released before the object goes.
    // It must survive switched off, ready to be used again.
    counter.Destroy();
    StepFrame();
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->Object().IsActiveSelf());
}

TEST_F(EffectsTest, AnAdKeepsAllTheBoostTimeItGrantsForAnyLengthOfAd) {
    struct Case {
        float adMinutes;
        bool television;
        TimeSpan left;
        bool canAdd;
        TimeSpan leftAfter;
    };
    // Ten minutes add 600 seconds: 1'136 + 600 = 1'736. The television makes that 900, giving
    // 2'036, and turns 1'440 minutes into 2'160. An ad of 31 minutes is granted in full from zero
    // but refused with one second left, so time is never granted in part.
    const Case cases[] = {
        {10, false, TimeSpan::FromSeconds(1'136), true, TimeSpan::FromSeconds(1'736)},
        {10, true, TimeSpan::FromSeconds(1'136), true, TimeSpan::FromSeconds(2'036)},
        {10, true, TimeSpan::FromMinutes(20), false, TimeSpan::FromMinutes(20)},
        {31, false, TimeSpan(), true, TimeSpan::FromMinutes(31)},
        {31, false, TimeSpan::FromSeconds(1), false, TimeSpan::FromSeconds(1)},
        {1'440, true, TimeSpan(), true, TimeSpan::FromMinutes(2'160)},
    };
    auto& boost = Get<IDecorationService>();
    for (const Case& one : cases) {
        SCOPED_TRACE(one.adMinutes);
        PublishAdMinutes(one.adMinutes);
        if (one.television) {
            boost.AddCart("AdTelevision", 1);
        }
        // Set in every case, also to false, because all the rows use the same service and the
        // television of an earlier row would otherwise still count.
        boost.SetPowerUpActivation("AdTelevision", one.television);
        time.UpdateTime("PUTK", one.left);
        EXPECT_EQ(boost.CanAddMoreTime(), one.canAdd);
        if (one.canAdd) {
            boost.AddTimeFor2xIncome();
        }
        EXPECT_EQ(boost.GetPowerUp2XRemainTime(), one.leftAfter);
        // The maximum has to grow with long ads, or the progress would run past the end of its
        // bar.
        EXPECT_GE(boost.MaxPowerUp2XSeconds(), boost.ProgressPowerUp2XSeconds());
    }
}

TEST_F(EffectsTest, MinutesPublishedLowerTakeBackNoBoostTimeAlreadyGranted) {
    auto& boost = Get<IDecorationService>();
    PublishAdMinutes(60);
    boost.AddTimeFor2xIncome();
    ASSERT_EQ(boost.GetPowerUp2XRemainTime(), TimeSpan::FromMinutes(60));
    for (const float lower : {30.0f, 1.0f}) {
        SCOPED_TRACE(lower);
        PublishAdMinutes(lower);
        EXPECT_EQ(boost.GetPowerUp2XRemainTime(), TimeSpan::FromMinutes(60));
        // The 60 minutes already granted exceed what the lower value would allow, so the maximum
        // follows the time left. The bar is then full and no more time can be added.
        EXPECT_EQ(boost.MaxPowerUp2XSeconds(), boost.ProgressPowerUp2XSeconds());
        EXPECT_FALSE(boost.CanAddMoreTime());
    }
}

} // namespace
} // namespace Pellory::RulesTesting
