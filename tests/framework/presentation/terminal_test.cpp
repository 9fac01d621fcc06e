/*
 * Types commands into the terminal as a player would and reads back what its labels show. Input is
 * pushed to the host and takes effect when a frame is stepped, so each typed line costs two
 * frames.
 */
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "framework/presentation/terminal/terminal_system.h"
#include "tests/support/framework_fixture.h"

namespace Orvane {
namespace {

class TerminalTest : public Testing::FrameworkFixture {
protected:
    void AddServices(ServiceCollection& services) override {
        services.AddSingleton<ITerminal, TerminalSystem>(&TerminalSystem::WaitForLoading);
    }

    void Type(std::string_view line) {
        Host().GetInput().PushKey(EKey::Tab);
        StepFrame();
        Host().GetInput().PushText(line);
        Host().GetInput().PushKey(EKey::Enter);
        StepFrame();
    }

    /// Empty while it is hidden.
    std::string Shown(std::string_view part) {
        const auto* label = GetEngine().Root().Find(part)->GetBehaviour<Label>();
        return label->IsRunning() ? label->PlainText() : "";
    }

    Log::Capture log;
};

TEST_F(TerminalTest, RunsWhatIsTypedAndAnswersForAWhile) {
    Start();
    std::string given;
    Get<ITerminal>().Register(Action<std::string_view>::Unowned([&](std::string_view what) { given = what; }), "Give");
    // Names differing in case are the same command; this second handler is refused, and it would
    // fail the test if it ran.
    Get<ITerminal>().Register(Action<std::string_view>::Unowned([](std::string_view) { FAIL(); }), "give");
    EXPECT_TRUE(log.Contains("Method give has been registered before!"));

    Type("GIVE Gems now");
    EXPECT_EQ(given, "gems");
    EXPECT_EQ(Shown("outputText"), "Method give : gems has been invoked!");
    Step(3);
    Type("fps on");
    // Six seconds after the first answer the second is still shown, so a new answer starts the
    // time afresh; 4.1 seconds after its own start it is gone.
    Step(3);
    EXPECT_EQ(Shown("outputText"), "Method fps has not been registered yet!");
    Step(1.1);
    EXPECT_EQ(Shown("outputText"), "");

    Type("terminaloff");
    EXPECT_FALSE(GetEngine().Root().Find("Terminal")->IsActiveSelf());
}

TEST_F(TerminalTest, TheFrameRateIsRightAfterALongTimeHidden) {
    Start();
    // The 30 hidden seconds must not enter the rate, which is read 0.6 seconds after Fps is typed.
    Step(30);
    Type("Fps");
    Step(0.6);
    EXPECT_NEAR(ParseInt(Shown("fpsText").substr(4)).value(), 60, 2);
}

TEST_F(TerminalTest, AMissingTemplateDoesNotHoldTheStartUp) {
    setup.hasGameAssets = false;
    setup.files = {{"AudioConfig.json", "{}"}};
    Start();
    EXPECT_TRUE(log.Contains("Terminal System Initialize failed!"));
}

} // namespace
} // namespace Orvane
