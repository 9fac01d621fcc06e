/*
 * Drives the game with long runs of random commands and checks after each step that the coin count
 * validates, gems are not negative and the session counts no errors. Rampage brings the game to a
 * stage and then repeats Act, which picks an input by weighted roll and sends it through Do.
 * Choices come from one seeded generator, so the order in which numbers are drawn is part of a
 * run. Do records a command before running it, and TearDown prints the seed and the last records
 * after a failure.
 */
#include <deque>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_restaurants_service.h"
#include "tests/play/rough/rough_fixture.h"

namespace Pellory::Testing {
namespace {

constexpr int STEPS = 500;
// Counts notes such as a target's name as well as commands, so a tail of 40 lines usually holds
// fewer than 40 commands.
constexpr std::size_t REMEMBERED_COMMANDS = 40;

/// Does whatever a pointer, a back key, a clock and a network can do, in no sensible order.
class MonkeyTest : public RoughFixture {
protected:
    void Rampage(EStage stage) {
        // A fatal assertion inside Reach returns only from the function that made it; the macro
        // makes it end the rampage too.
        ASSERT_NO_FATAL_FAILURE(Reach(stage));
        for (int step = 0; step < STEPS * Rounds() && !HasFailure(); ++step) {
            if (stage == EStage::Festival && step % 100 == 99) {
                JoinFestival();
            }
            Act();
            Do("wait {}", _random.Pick(PAUSES));
            if (step % 25 == 0) {
                Session().StepFrame(true);
            }
            const auto& wallet = Get<ICurrencyService>();
            EXPECT_TRUE(wallet.CoinCount().CheckValidation());
            EXPECT_GE(wallet.GemCount(), 0);
            EXPECT_EQ(Session().ErrorCount(), 0);
            // With one round this holds once, at step 499. Interrupt may have left the network
            // off, so it is switched on before play has to make progress.
            if (step % STEPS == STEPS - 1) {
                Do("network on");
                ExpectPlayable();
            }
        }
        Restart();
        EXPECT_FALSE(_log.Contains("cannot be")) << "A number that play has reached was taken for absurd";
    }

    void TearDown() override {
        if (HasFailure()) {
            fmt::print("Seed {}, last commands:\n{}\n", setup.seed, fmt::join(_history, "\n"));
            fmt::print("Log:\n{}\n", fmt::join(_log.Lines(), "\n"));
        }
        RoughFixture::TearDown();
    }

private:
    // No pause at all is what finds the faults of screens that are still opening or closing.
    static constexpr double PAUSES[] = {0, 0, 0, 0.05, 0.15, 0.4, 0.4, 1};
    // In seconds, as Act passes them to TimeSpan::FromSeconds: 5400 is an hour and a half, 90'000
    // is 25 hours. The negative ones ask for an absence of negative length.
    static constexpr int ABSENCES[] = {1, 100, 700, 5400, 90'000, 500'000, -1, -700, -90'000};

    template <class... Args>
    void Do(fmt::format_string<Args...> format, Args&&... args) {
        const std::string command = fmt::format(format, std::forward<Args>(args)...);
        Remember(fmt::format("{} # on {}", command, fmt::join(State().screens, " ")));
        Run(command);
    }

    void Remember(std::string line) {
        _history.push_back(std::move(line));
        if (_history.size() > REMEMBERED_COMMANDS) {
            _history.pop_front();
        }
    }

    std::string Anywhere() {
        // Drawn in its own statement because C++ leaves the order of evaluating function arguments
        // open; two draws in one call could swap x and y between compilers.
        const int x = _random.Range(0, setup.size.width);
        return fmt::format("{} {}", x, _random.Range(0, setup.size.height));
    }

    std::string AnyTarget() {
        const std::vector<TapTarget> targets = Targets();
        if (targets.empty()) {
            return Anywhere();
        }
        const TapTarget& target = _random.Pick(targets);
        Remember("# " + target.name);
        return fmt::format("{} {}", target.point.x, target.point.y);
    }

    void Act() {
        const int roll = _random.Range(0, 200);
        if (roll < 110) {
            Do("tap {}", AnyTarget());
        } else if (roll < 125) {
            // Picked once, so that both taps hit the same spot with no wait command between them.
            const std::string point = AnyTarget();
            Do("tap {}", point);
            Do("tap {}", point);
        } else if (roll < 140) {
            Do("tap {}", Anywhere());
        } else if (roll < 150) {
            Do("press {}", AnyTarget());
            Do("wait {}", _random.Pick(PAUSES));
            Interrupt();
            Do("wait {}", _random.Pick(PAUSES));
            Do("release");
        } else if (roll < 162) {
            Do("press {}", roll % 2 == 0 ? Anywhere() : AnyTarget());
            Do("move {}", Anywhere());
            Do("move {}", Anywhere());
            Do("release");
        } else if (roll < 190) {
            Interrupt();
        } else if (roll < 197) {
            Do("play {}{}", _random.Range(1, 8), roll % 2 == 0 ? " ads" : "");
        } else if (roll < 199) {
            // Keeps purchases and renovations within reach.
            Remember("# a windfall");
            Get<ICurrencyService>().AddCoinWithoutBooster(Get<IRestaurantsService>().QuestCurrencyAmount() * 2);
        } else {
            Remember("# a restart");
            Restart(TimeSpan::FromSeconds(_random.Pick(ABSENCES)));
        }
    }

    void Interrupt() {
        const int roll = _random.Range(0, 20);
        if (roll < 11) {
            Do("back");
        } else if (roll < 15) {
            Do("away {}", _random.Pick(ABSENCES));
        } else if (roll < 19) {
            // Of the rolls 15 to 18 only 15 switches the network off, so it comes back sooner than
            // it goes.
            Do("network {}", roll == 15 ? "off" : "on");
        } else {
            Do("type <b>{{0}} O'Brien \xC3\xA9");
        }
    }

    Log::Capture _log;
    // The base constructor has already set the seed when this initialiser runs.
    Random _random{setup.seed};
    std::deque<std::string> _history;
};

TEST_F(MonkeyTest, FromTheFirstMoment) {
    Rampage(EStage::Early);
}

TEST_F(MonkeyTest, InALateRestaurant) {
    Rampage(EStage::Late);
}

TEST_F(MonkeyTest, InAFestival) {
    Rampage(EStage::Festival);
}

} // namespace
} // namespace Pellory::Testing
