/*
 * Checks what the ad handler writes to the log about the device's advertising id. The handler asks
 * the network for the id while it is being constructed, so each test starts its log capture before
 * it builds the handler. One network answers inside that call and the desktop one answers on a
 * later engine step, and both must lead to exactly one masked line.
 */
#include "game/handlers/advertise/ad_network_handler.h"

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "platform/local/ads/local_ad_network.h"
#include "tests/support/test_engine.h"

namespace Pellory {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The smallest config a handler can be built with: no waiting times, no unit ids and no places.
class NoUnits final : public IAdvertiseConfig {
public:
    // Throwing makes a test fail loudly if the handler ever starts a coroutine here, where there
    // is no behaviour to return.
    Behaviour& CoroutineHandler() const override { throw std::logic_error("not used"); }
    float WaitAfterNotExsit() const override { return 0; }
    float WaitAfterNoInternet() const override { return 0; }
    float DelayWhenIsRequesting() const override { return 0; }
    std::string GetAdUnitId(EAdHandlerType, EUnitAdType) const override { return {}; }
    SceneObject* AdUnitNativeBanner(EAdHandlerType) const override { return nullptr; }
    IRewardedAdPlace* DefaultVideoAdPlace() const override { return nullptr; }
    IInterstitialAdPlace* DefaultInterstitialPlace() const override { return nullptr; }
};

/// A network whose device gives the advertising id it is told to.
class DeviceWithId final : public IAdNetwork {
public:
    explicit DeviceWithId(std::string id) : _id(std::move(id)) {}

    void Initialize(Action<const std::vector<AdAdapterStatus>&>) override {}
    // Answers before returning, so the line is already in the log when the handler's constructor
    // ends.
    void RequestAdvertisingId(Action<const std::string&> onDone) override { onDone(_id); }
    std::unique_ptr<INetworkAd> CreateAd(EAdFormat, std::string_view, AdCallbacks) override { return nullptr; }

private:
    std::string _id;
};

// Keeps only the lines about the id, so that other log output cannot upset the exact count in the
// tests.
std::vector<std::string> AdvertisingIdLines(const Log::Capture& log) {
    std::vector<std::string> lines;
    for (const std::string& line : log.Lines()) {
        if (line.find("Advertising id") != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

TEST(AdNetworkHandler, LogsTheAdvertisingIdOnceWithAllButItsEndHidden) {
    const NoUnits config;
    // A long id keeps its hyphens and last four characters. The six characters of "abcdef" are all
    // hidden, since showing four would give most of it away, and an empty id is logged as "none".
    for (const auto& [id, shown] : {std::pair<std::string, std::string>{"38400000-8cf0-11bd-b23e-10b96e40000d",
                                                                        "********-****-****-****-********000d"},
                                    {"00000000-0000-0000-0000-000000000000", "********-****-****-****-********0000"},
                                    {"abcdef", "******"},
                                    {"", "none"}}) {
        const Log::Capture log;
        DeviceWithId network(id);
        const AdNetworkHandler handler(config, network);
        EXPECT_THAT(AdvertisingIdLines(log), ElementsAre(HasSubstr("Advertising id: " + shown))) << id;
        // The size is unsigned, so 0 - 4 would wrap round for the empty id. For "abcdef" the text
        // that must not appear is "ab".
        if (!id.empty()) {
            EXPECT_FALSE(log.Contains(id.substr(0, id.size() - 4))) << id;
        }
    }
}

TEST(AdNetworkHandler, TheDesktopAnswersLaterAsADeviceWithLimitedAdTracking) {
    Testing::TestEngine engine;
    LocalAdNetwork network(*engine);
    const Log::Capture log;
    const AdNetworkHandler handler(NoUnits(), network);
    // No line may exist yet, because the desktop network answers only once the engine has been
    // stepped.
    EXPECT_TRUE(AdvertisingIdLines(log).empty());
    engine.Step(0.1);
    EXPECT_THAT(AdvertisingIdLines(log),
                ElementsAre(HasSubstr("Advertising id: ********-****-****-****-********0000")));
}

} // namespace
} // namespace Pellory
