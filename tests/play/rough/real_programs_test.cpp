#include <csignal>
#include <thread>

#include "engine/base/file_system.h"
#include "tests/play/rough/rough_fixture.h"
#include "tests/support/process.h"

namespace Pellory::Testing {
namespace {

using namespace std::chrono_literals;

class RealProgramsTest : public RoughFixture {
protected:
    /// In real time, and generous, because the machine may be busy.
    static bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds pause) {
        const auto deadline = std::chrono::steady_clock::now() + 300s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(pause);
        }
        return true;
    }

    std::string Scratch(std::string_view name) const { return scratch.Path() / name; }
    std::string ReadScratch(std::string_view name) const { return DiskFileSystem().Read(Scratch(name)).value_or(""); }

    std::string Program(std::string_view name) const {
        return fmt::format("'{}' --data-dir '{}'", (ProgramDir() / name).string(), DataDir().Path().string());
    }

    /// Environment variables that leave the leak check nothing to find but the game's own leaks.
    std::string WithoutOthersLeaks() const {
#ifdef __SANITIZE_ADDRESS__
        // SDL leaves a D-Bus message behind. The OpenGL driver leaks too, but is unloaded before it could be named.
        scratch.Write("leaks", "leak:libdbus-1.so\n");
        return fmt::format(
            "LSAN_OPTIONS='suppressions={}:print_suppressions=0' SDL_RENDER_DRIVER=software "
            "SDL_FRAMEBUFFER_ACCELERATION=0",
            Scratch("leaks"));
#else
        return {};
#endif
    }

    TempDir scratch;
};

TEST_F(RealProgramsTest, AKilledGameStartsAndPlaysOn) {
    std::string script;
    for (int i = 0; i < 1000; ++i) {
        script += "play 5\naway 0\n";
    }
    scratch.Write("script", script);

    Random random(setup.seed);
    int restaurant = 0;
    for (int kill = 0; kill < 6 * Rounds(); ++kill) {
        scratch.Write("answers", "");
        Process game(fmt::format("exec {} --now {} <'{}' >'{}'", Program("pellory-playtest"), setup.now.ToIso(),
                                 Scratch("script"), Scratch("answers")));
        const int answers = random.Range(4, 24);
        ASSERT_TRUE(Eventually([&] { return std::ranges::count(ReadScratch("answers"), '\n') >= answers; }, 5ms));
        // Every other kill is aimed at the middle of a save.
        ASSERT_TRUE(
            Eventually([&] { return kill % 2 == 0 || std::filesystem::exists(StorageDir() / "Journal.bin"); }, 0ms));
        EXPECT_TRUE(WIFSIGNALED(game.End(SIGKILL)));

        // A file that does not verify is logged as an error, which fails the test.
        setup.now = setup.now + TimeSpan::FromMinutes(3);
        Start();
        EXPECT_GE(State().restaurant, std::exchange(restaurant, State().restaurant.value()));
        ExpectPlayable();
        Stop();
    }
}

TEST_F(RealProgramsTest, TheWindowTakesClicksAndClosingItSaves) {
    // A windowless game shows where the first things to click will be.
    std::vector<Vector2> clicks;
    Start();
    while (State().stations.at(0).level == 0 && clicks.size() < 5) {
        Wait(1);
        WaitUntil([&] { return State().pointer || IsOpen("NewLevelUnlockedScreen"); });
        clicks.push_back(State().pointer.value_or(Targets().back().point));
        Session().Tap(clicks.back());
    }
    ASSERT_GT(State().stations.at(0).level, 0);
    Stop();
    std::filesystem::remove_all(StorageDir());
    std::filesystem::remove(DataDir().Path() / "pellory.log");

    const VirtualDisplay display(Scratch("display"));
    const std::string onDisplay =
        fmt::format("exec env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 DISPLAY={}", display.Name());
    Process game(fmt::format("{} {} {} --size 540x960 2>'{}'", onDisplay, WithoutOthersLeaks(), Program("pellory"),
                             Scratch("errors")));

    // The game runs in real time, so the clicks are repeated until a save shows that they have worked.
    std::string xdotool = onDisplay + " timeout 120 xdotool search --sync --onlyvisible --name Pellory";
    for (const Vector2 click : clicks) {
        xdotool += fmt::format(" mousemove --window %1 {:.0f} {:.0f} click 1 sleep 1", click.x, click.y);
    }
    ASSERT_TRUE(Eventually(
        [&] {
            const std::string stations = DiskFileSystem().Read(StorageDir() / "UDo.bin").value_or("");
            const bool isLocked = stations.empty() || stations.find(R"("_upgradeLevel":0)") != std::string::npos;
            return !isLocked || std::system(xdotool.c_str()) != 0;
        },
        0ms));

    EXPECT_EQ(game.End(SIGTERM), 0);
    EXPECT_EQ(ReadScratch("errors"), "");
    Start();
    EXPECT_GT(State().stations.at(0).level, 0);
}

} // namespace
} // namespace Pellory::Testing
