/*
 * Tests the content downloader over real HTTP, with a server thread in the same process whose
 * routes cut, stall or refuse answers on purpose. SetUp starts the server before the engine and
 * the downloader, and the downloader's two callbacks add a line to a shared list of outcomes. Each
 * test asks for a name that selects a route, runs frames until the outcome arrives, and then looks
 * at the file on disk or at the loaded content.
 */
#include <atomic>
#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/base/file_system.h"
#include "engine/base/log.h"
#include "engine/base/preferences.h"
#include "engine/scene/engine.h"
#include "framework/core/injection/service_collection.h"
#include "framework/core/resource/default_content_downloader.h"
#include "framework/core/resource/download_file_name.h"
#include "framework/core/resource/resource_system.h"
#include "platform/local/curl_http_transfer.h"
#include "tests/support/paths.h"

namespace Orvane {
namespace {

/// A bundle long enough to take many buffers.
std::string MakeBundle() {
    std::string text;
    // The numbers 0 to 39999 in a row give 10 + 180 + 2700 + 36000 + 150000 = 188890 characters.
    // With the 31 characters of JSON around them, the bundle is 188921 bytes long.
    for (int i = 0; i < 40'000; ++i) {
        text += std::to_string(i);
    }
    return fmt::format(R"({{"assets": {{"dishes/soup": "{}"}}}})", text);
}

struct ResourceConfig : IResourceConfig {
    int ShiftCount() const override { return 0; }
    bool IsPreloadBundles() const override { return false; }
};

/// Real threads against a loopback server; frames do not wait for the workers.
class DownloaderTest : public ::testing::Test, public Trackable {
protected:
    void SetUp() override {
        setenv("no_proxy", "127.0.0.1", 1);
        // The rest of the path becomes the extension in the header: "wholezip" is announced as
        // x.zip and is therefore stored as wholezip.zip.
        server.Get("/whole(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            response.set_header("Content-Disposition", "attachment; filename=x." + request.matches[1].str());
            response.set_content(bundle, "application/octet-stream");
        });
        server.Get("/cut(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            ServeCut(request, response);
        });
        server.Get("/chunked(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            const bool isBroken = request.matches[1] == "-broken";
            // A chunked answer states no length. The broken variant sends every byte too, but
            // returns false without calling done, so the closing chunk never arrives.
            response.set_chunked_content_provider("application/json", [=, this](std::size_t, httplib::DataSink& sink) {
                sink.write(bundle.data(), bundle.size());
                if (!isBroken) {
                    sink.done();
                }
                return !isBroken;
            });
        });
        server.Get("/slow(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            // httplib passes HEAD requests to the Get handlers as well. Only a GET waits for the
            // gate, so a HEAD is answered at once.
            if (request.method == "GET") {
                gateOpened.wait();
            }
            response.set_content(bundle, "application/json");
        });
        server.Get("/denied", [this](const httplib::Request& request, httplib::Response& response) {
            // A HEAD succeeds here, so the refusal shows up only when the body is asked for.
            response.status = request.method == "GET" ? 403 : 200;
            response.set_content(bundle, "application/json");
        });
        // The system picks a free port, so the address is known only after binding, and everything
        // below that uses url has to come later.
        url = fmt::format("http://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { server.listen_after_bind(); });
        // The listener runs on its own thread, so SetUp waits until the server is up before
        // anything can send it a request.
        while (!server.is_running()) {
            std::this_thread::yield();
        }

        assets.Write("android/Android", R"({"bundles": ["wholepack"]})");
        // The manifest carries the checksum of the very bytes that the server sends, so
        // "wholepack" can pass as a valid bundle.
        assets.Write("android/wholepack.manifest", fmt::format("Version: 0\nCRC: {}\n", Crc32(bundle)));
        assets.Write("ResourceData.json", fmt::format(R"({{"_androidMainServerAddress": "{}"}})", url));
        engine.emplace(EngineSetup{clock, steadyClock, disk, {assets.Path()}, data.Path()});
        downloader.emplace(http, *engine, 1);
        downloader->Initialization(url, false);
        downloader->RegisterForCallbacks(
            {this, [this](std::string_view name) { outcomes.push_back(fmt::format("done {}", name)); }},
            {this, [this](std::string_view name) { outcomes.push_back(fmt::format("failed {}", name)); }});
    }

    void TearDown() override {
        // The gate opens first, because a "/slow" handler still waiting on it would keep the
        // server thread from ending.
        OpenGate();
        engine->AnnounceQuit();
        engine->Shutdown();
        server.stop();
    }

    /// Breaks the first GET off half way. "/cut-deaf" then ignores the range that it is asked for.
    void ServeCut(const httplib::Request& request, httplib::Response& response) {
        // The method is tested before the counter is raised, so a HEAD does not use up the one
        // cut. The second GET finds a count of 1 and is served in full.
        const bool isCut = request.method == "GET" && cutRequestCount++ == 0;
        if (request.matches[1] == "-deaf") {
            // With the ranges removed, httplib answers with the whole bundle from offset 0.
            const_cast<httplib::Request&>(request).ranges.clear();
        } else if (!request.ranges.empty()) {
            resumedFrom = static_cast<std::size_t>(request.ranges.front().first);
        }
        response.set_content_provider(bundle.size(), "application/json",
                                      [=, this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                          // A cut answer promises the full length, sends half of
                                          // it and returns false, which ends the connection early.
                                          sink.write(bundle.data() + offset, isCut ? length / 2 : length);
                                          return !isCut;
                                      });
    }

    void OpenGate() {
        // A promise may be set only once, and TearDown opens the gate again after a test that has
        // already done so.
        std::call_once(gateOnce, [this] { gate.set_value(); });
    }

    void RunUntil(const std::function<bool()>& isOver) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!isOver()) {
            // ASSERT_LT returns from this function only. After a timeout the calling test goes on
            // and has to fail by its own expectations.
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            engine->RunFrame(0.01f, false);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    bool Download(const std::string& name) {
        // Old outcomes are dropped first, so that the wait ends on the result of this download and
        // not on an earlier one.
        outcomes.clear();
        downloader->ForceDownload(name, nullptr);
        RunUntil([&] { return !outcomes.empty(); });
        return outcomes == std::vector{"done " + name};
    }

    bool Load(const std::string& name, std::uint32_t crc) {
        std::optional<bool> isLoaded;
        if (downloader->RequestContentAsync(
                name, crc, {this, [&](auto loaded, std::string_view) { isLoaded = loaded != nullptr; }})) {
            // The callback writes to a local variable, so the wait must not be left out when the
            // request was accepted. A rejected request leaves isLoaded empty, which counts as not
            // loaded.
            RunUntil([&] { return isLoaded.has_value(); });
        }
        return isLoaded == true;
    }

    std::optional<std::string> File(const std::string& name) {
        // An empty optional means that there is no such file, which differs from a file without
        // content.
        return disk.Read(data.Path() / "DownloadContent" / name);
    }

    Log::Capture log;
    const std::string bundle = MakeBundle();
    // The server's threads write these two counters while the test reads them, hence the atomics.
    std::atomic<int> cutRequestCount = 0;
    std::atomic<std::size_t> resumedFrom = 0;
    std::promise<void> gate;
    std::shared_future<void> gateOpened = gate.get_future();
    std::once_flag gateOnce;
    httplib::Server server;
    // Members are destroyed in reverse order, so the listener is joined while the server it runs
    // still exists.
    std::jthread listener;
    std::string url;

    Testing::TempDir assets;
    Testing::TempDir data;
    SystemClock clock;
    SystemSteadyClock steadyClock;
    DiskFileSystem disk;
    CurlHttpTransfer http;
    // The downloader is built on the engine and the transfer, so it is declared after both and is
    // destroyed before them.
    std::optional<Engine> engine;
    std::optional<DefaultContentDownloader> downloader;
    std::vector<std::string> outcomes;
};

TEST_F(DownloaderTest, ACutOffDownloadResumesAndEndsIdentical) {
    EXPECT_FALSE(Download("cut"));
    EXPECT_NEAR(downloader->GetDownloadProgress("cut"), 0.5f, 0.01f);
    EXPECT_TRUE(Download("cut"));
    // The second GET asks for the rest from byte 188921 / 2 = 94460, which is what the first one
    // had delivered.
    EXPECT_EQ(resumedFrom, bundle.size() / 2);
    EXPECT_TRUE(File("cut.json") == bundle);
    EXPECT_TRUE(Load("cut", Crc32(bundle)));
}

TEST_F(DownloaderTest, AServerThatIgnoresTheRangeStartsTheFileOver) {
    EXPECT_FALSE(Download("cut-deaf"));
    EXPECT_TRUE(Download("cut-deaf"));
    // Adding the full answer to the half already kept would give a file one and a half times as
    // long, so equality shows that the old half was dropped.
    EXPECT_TRUE(File("cut-deaf.json") == bundle);
}

TEST_F(DownloaderTest, WithoutALengthOnlyACleanEndCompletes) {
    // All bytes arrive here as well, so their number cannot reveal the failure. Only the missing
    // end of the stream does.
    EXPECT_FALSE(Download("chunked-broken"));
    EXPECT_FALSE(downloader->IsContentExist("chunked-broken"));
    EXPECT_TRUE(Download("chunked"));
    EXPECT_TRUE(File("chunked.json") == bundle);
}

TEST_F(DownloaderTest, AnErrorStatusWritesNothing) {
    EXPECT_FALSE(Download("unknown"));
    EXPECT_FALSE(Download("denied"));
    EXPECT_EQ(File("denied.json"), "");
}

TEST_F(DownloaderTest, ARefusedStartCanBeRetriedFromItsOwnCallback) {
    // No route matches "/nowhere/whole", so the first start is refused. The callback then restores
    // the address and asks for the same name again while the refusal is still being handled.
    downloader->Initialization(url + "nowhere/", false);
    downloader->ForceDownload("whole", {this, [this](bool) {
                                            downloader->Initialization(url, false);
                                            downloader->ForceDownload("whole", nullptr);
                                        }});
    RunUntil([&] { return outcomes.size() == 2; });
    EXPECT_THAT(outcomes, ::testing::ElementsAre("failed whole", "done whole"));
}

TEST_F(DownloaderTest, TheContainerHandsItToTheResourceSystem) {
    // The services refer to these objects without owning them, so config is declared before the
    // collection and outlives it.
    ResourceConfig config;
    ServiceCollection services;
    services.AddSingleton<Engine>(*engine);
    services.AddSingleton<IHttpTransfer>(http);
    services.AddSingleton<IResourceConfig>(config);
    services.AddSingleton<IContentDownloder, DefaultContentDownloader>();
    services.AddSingleton<IContentDatabase, ResourceSystem>();
    services.Build().Result();

    auto& content = services.Provider().GetRequiredService<IContentDatabase>();
    content.ForceStartDownload("wholepack", nullptr);
    RunUntil([&] { return content.IsBundleLoaded("wholepack"); });
}

TEST_F(DownloaderTest, AHostileFileNameStaysInsideTheFolder) {
    // The server announces the name "x.!", whose extension is not accepted, so the type
    // application/octet-stream supplies it.
    EXPECT_TRUE(Download("whole!"));
    EXPECT_TRUE(File("whole!.octet-stream") == bundle);

    // A file name in the header goes before the content type, and its last extension counts:
    // a.tar.gz gives .gz even with text/plain. Without a header the part after the slash is used,
    // so image/svg+xml gives .svg+xml. Slashes or bare dots end in .octet-stream.
    const std::vector<std::pair<HttpFileInfo, std::string>> cases{
        {{"filename=../../etc/passwd", "text/plain", 0}, ".octet-stream"},
        {{"filename=a.", {}, 0}, ".octet-stream"},
        {{{}, "text/..", 0}, ".octet-stream"},
        {{"filename=a.tar.gz", "text/plain", 0}, ".gz"},
        {{"attachment", "text/plain", 0}, ""},
        {{{}, "image/svg+xml", 0}, ".svg+xml"},
        {{{}, "binary", 0}, ".binary"},
        {{}, ""},
    };
    for (const auto& [info, extension] : cases) {
        EXPECT_EQ(DownloadExtension(info), extension);
    }
}

TEST_F(DownloaderTest, AFileThatDoesNotLoadIsDeletedAndWantedAgain) {
    // This is the published check value of CRC-32, which ties Crc32 to the common variant before
    // the tests below depend on it.
    ASSERT_EQ(Crc32("123456789"), 0xcbf43926);
    ASSERT_TRUE(Download("wholezip"));
    // The checksum 1 does not match the bundle. The failed load removes the file and its progress,
    // so the name counts as not downloaded.
    EXPECT_FALSE(Load("wholezip", 1));
    EXPECT_FALSE(File("wholezip.zip"));
    EXPECT_EQ(downloader->GetDownloadProgress("wholezip"), -1.0f);

    downloader->Initialization(url, true);
    // Nobody forces this download. Initialization with true is enough to fetch the deleted file
    // again.
    RunUntil([&] { return downloader->IsContentExist("wholezip"); });
    EXPECT_TRUE(Load("wholezip", Crc32(bundle)));
}

TEST_F(DownloaderTest, AnEvictedDownloadCanBeForcedAgainWhileItIsStillEnding) {
    int startCount = 0;
    const Action<bool> onStart(this, [&](bool hasStarted) { startCount += hasStarted; });
    downloader->ForceDownload("slow1", onStart);
    downloader->ForceDownload("slow2", onStart);
    // A repeated request for a running download adds no outcome: the five requests of this test
    // end in four.
    downloader->ForceDownload("slow2", onStart);
    RunUntil([&] { return startCount == 2; });

    // The closed gate keeps both running downloads unfinished, so the next two requests push them
    // out. "slow1" is then wanted again before its first run has reported its failure.
    downloader->ForceDownload("slow3", nullptr);
    downloader->ForceDownload("slow1", nullptr);
    EXPECT_EQ(downloader->DownloadTableCount(), 2);
    OpenGate();
    RunUntil([&] { return outcomes.size() == 4; });
    EXPECT_THAT(outcomes, ::testing::UnorderedElementsAre("failed slow1", "failed slow2", "done slow3", "done slow1"));
    EXPECT_TRUE(File("slow1.json") == bundle);
    EXPECT_TRUE(File("slow3.json") == bundle);
}

TEST_F(DownloaderTest, TheResourceSystemLoadsAFinishedDownload) {
    const ResourceConfig config;
    ResourceSystem resources(nullptr, &*downloader, config, *engine);
    ASSERT_TRUE(Download("wholepack"));
    // The download is over, but loading the bundle takes further frames.
    EXPECT_FALSE(resources.IsLoad());
    RunUntil([&] { return resources.IsLoad(); });
    // The asset is stored as "dishes/soup" and found by its last part. Its text begins with the
    // numbers that MakeBundle strings together.
    EXPECT_TRUE(resources.GetContent<std::string>("soup")->starts_with("0123"));
}

} // namespace
} // namespace Orvane
