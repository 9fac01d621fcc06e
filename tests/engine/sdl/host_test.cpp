#include <csignal>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/base/file_system.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "engine/sdl/window_host.h"
#include "engine/ui/button.h"
#include "tests/support/process.h"
#include "tests/support/test_engine.h"

#ifdef __SANITIZE_ADDRESS__
// SDL leaves a message of the desktop bus behind once it has talked to a display.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

namespace Orvane {
namespace {

constexpr const char* SHOWCASE = "tests/engine/sdl/showcase";

TEST(WindowlessHost, DrawsTheShowcaseAndPressesItsButton) {
    Testing::TestEngine engine({.fixtures = SHOWCASE});
    SceneObject& scene = engine->Instantiate("Showcase");
    ParticleSystem& sparks = *scene.Find("sparks")->GetBehaviour<ParticleSystem>();
    scene.Find("button")->GetBehaviour<Button>()->Clicked.Add({&sparks, &ParticleSystem::Play});
    engine.Step(1);
    EXPECT_NEAR(scene.Find("donut")->Rotation(), 90, 2);

    // The first row is dragged up over the gap below the title, where the list's edge must cut it off.
    const Pixel gap = engine.Capture().At(400, 279);
    const float rowHeight = scene.Find("first")->Position().y;
    engine.Press({270, 500});
    engine.Move({270, 480});
    engine.Move({270, 440});
    EXPECT_GT(scene.Find("first")->Position().y, rowHeight + 50);
    EXPECT_EQ(engine.Capture().At(400, 279), gap);
    engine.Release();

    engine.Tap({270, 775});
    engine.Step(0.25);
    EXPECT_EQ(sparks.ParticleCount(), 12);

    const Testing::TempDir folder;
    engine.Shot(folder.Path() / "shot.png");
    EXPECT_TRUE(engine->Files().Read(folder.Path() / "shot.png").value_or("").starts_with("\x89PNG"));
    EXPECT_THROW(engine.Shot(folder.Path() / "absent" / "shot.png"), std::runtime_error);

    const int withSparks = engine.DrawnCount();
    sparks.SetActive(false);
    engine.Capture();
    EXPECT_EQ(withSparks - engine.DrawnCount(), 12);
}

TEST(WindowlessHost, SixtyFramesAreExactlyASecond) {
    Testing::TestEngine engine({.hasGameAssets = false});
    const DateTime start = engine.Clock().UtcNow();
    engine.Step(7);
    EXPECT_EQ(engine->Time().frame, 420);
    EXPECT_EQ(engine.Clock().UtcNow() - start, TimeSpan::FromSeconds(7));
}

/// Opens the showcase in a real window on a display of its own, and quits as the window manager would ask.
TEST(WindowHost, ShowsTheShowcaseInARealWindow) {
    const Testing::TempDir scratch;
    const Testing::VirtualDisplay display(scratch.Path() / "display");
    const Testing::ScopedEnvironment environment({{"DISPLAY", display.Name()},
                                                  {"SDL_VIDEODRIVER", "x11"},
#ifdef __SANITIZE_ADDRESS__
                                                  // The OpenGL driver's own leaks are no concern of this test.
                                                  {"SDL_RENDER_DRIVER", "software"},
#endif
                                                  {"SDL_FRAMEBUFFER_ACCELERATION", "0"}});
    SystemClock clock;
    SystemSteadyClock steadyClock;
    DiskFileSystem disk;
    WindowHost host({clock, steadyClock, disk, {Testing::SourceDir() / "assets", Testing::SourceDir() / SHOWCASE}},
                    {.title = "Showcase", .icon = "foods/donut", .width = 800, .height = 320});
    Engine& engine = host.GetEngine();
    SceneObject& scene = engine.Instantiate("Showcase");
    engine.Post(Action<>::Unowned([] { std::raise(SIGTERM); }));

    host.Run();

    EXPECT_TRUE(engine.IsQuitRequested());
    EXPECT_GT(engine.GetSystem<Renderer>().DrawnCount(), 10);
    EXPECT_EQ(engine.GetSystem<Renderer>().ScreenSize(), Vector2(180, 320));
    EXPECT_TRUE(scene.Find("button")->IsActiveInHierarchy());
}

} // namespace
} // namespace Orvane
