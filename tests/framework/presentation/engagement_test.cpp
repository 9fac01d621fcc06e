/*
 * Runs Android sharing against a fake phone that records the intents it is given. Tests install
 * apps, lower the API level or make calls fail, then inspect the last recorded intent to see which
 * app, file address and permission were chosen.
 */
#include "engine/base/log.h"
#include "framework/presentation/engagement/android_share.h"
#include "platform/local/local_intents.h"
#include "tests/support/framework_fixture.h"

namespace Orvane {
namespace {

using enum ESocialNetworkType;

struct Phone : LocalIntents, IDevice, ISharePicture {
    std::vector<std::string> InstalledPackages() const override {
        return canListPackages ? LocalIntents::InstalledPackages() : throw std::runtime_error("no package manager");
    }
    void StartActivity(const Intent& intent) override {
        // Refuses only intents aimed at one app, so the fallback to a chooser, which names no
        // package, still gets through and is recorded.
        if (refusesApps && !intent.package.empty()) {
            throw std::runtime_error("no activity");
        }
        LocalIntents::StartActivity(intent);
    }

    const std::string& UniqueIdentifier() const override { return name; }
    const std::string& ApplicationVersion() const override { return name; }
    const std::string& ApplicationIdentifier() const override { return name; }
    const std::filesystem::path& PersistentDataPath() const override { return folder.Path(); }
    void OpenAddress(std::string_view) override {}
    std::string EncodeToPng() const override { return "png"; }

    std::string name = "test.app";
    Testing::TempDir folder;
    bool canListPackages = true;
    bool refusesApps = false;
};

class ShareTest : public ::testing::Test {
protected:
    AndroidShare Share() { return {phone, phone, *engine}; }
    // Needs at least one started activity, since back() on an empty list is undefined.
    const Intent& Last() const { return phone.Started().back(); }
    void Install(ESocialNetworkType app) { phone.Install(std::string(AndroidShare::GetSocialComName(app))); }

    Log::Capture log;
    Testing::TestEngine engine;
    Phone phone;
};

TEST_F(ShareTest, APictureGoesToTheInstalledAppOrElseToAChooser) {
    Share().SharePicture(phone, Email, "Look!");
    EXPECT_EQ(Last().type, "www/mime");
    EXPECT_EQ(Last().chooserTitle, "Choose Application");
    EXPECT_EQ(Last().extras.at(std::string(Intent::EXTRA_STREAM)), "content://test.app.fileprovider/MyImage.png");
    EXPECT_TRUE(Last().grantsReadPermission);

    Install(Telegram);
    Install(GoldenTelegram);
    phone.SetApiLevel(22);
    Share().ShareForTelegram(phone, "Look!");
    EXPECT_EQ(Last().package, AndroidShare::GetSocialComName(GoldenTelegram));
    EXPECT_TRUE(Last().extras.at(std::string(Intent::EXTRA_STREAM)).starts_with("file://"));
    EXPECT_FALSE(Last().chooserTitle || Last().grantsReadPermission);

    phone.refusesApps = true;
    // The refused start is not passed on to the caller; a text/plain chooser takes its place.
    Share().ShareForTelegram(phone, "Look!");
    EXPECT_EQ(Last().type, "text/plain");
    EXPECT_TRUE(Last().chooserTitle);
    EXPECT_THROW(Share().ShareText("", Telegram), std::invalid_argument);
}

TEST_F(ShareTest, AFailedPresenceCheckMeansAbsent) {
    Install(Line);
    EXPECT_TRUE(Share().GetAppExistence(Line));
    // The listing now throws; the check logs the error and answers false although Line is
    // installed.
    phone.canListPackages = false;
    EXPECT_FALSE(Share().GetAppExistence(Line));
    EXPECT_TRUE(log.Contains("no package manager"));
}

} // namespace
} // namespace Orvane
