/*
 * Fills in the sharing interface with overrides that mostly pass their own name to Note. Its
 * constant true becomes the answer of the bool methods that use it, so their callers carry on as
 * if the action had worked.
 */
#pragma once

#include "framework/presentation/engagement/i_share_content.h"
#include "platform/ports/i_device.h"

namespace Orvane::inline EngagementDomain {

/// Stands in where nothing can be shared: it logs each call and claims success.
class DummyShare final : public IShareContent {
public:
    // The device may be null; OpenInstagramPage then opens nothing but still returns true.
    explicit DummyShare(IDevice* device) : _device(device) {}

    float Version() const override;
    void ShareSmsText(std::string_view) override { Note("ShareSMSText"); }
    void ShareText(std::string_view, ESocialNetworkType) override { Note("ShareText"); }
    void SharePicture(const ISharePicture&, ESocialNetworkType, std::string_view) override { Note("SharePicture"); }
    void ShareForTelegram(const ISharePicture&, std::string_view) override { Note("ShareForTelegram"); }
    bool OpenTelegramPage(std::string_view) override { return Note("OpenTelegramPage"); }
    bool OpenGoldenTelegramPage(std::string_view) override { return Note("OpenGoldenTelegramPage"); }
    /// Opens the web page instead.
    bool OpenInstagramPage(std::string_view pageName) override;
    // Each network counts as installed here, even None, for which AndroidShare answers false.
    bool GetAppExistence(ESocialNetworkType) override { return Note("GetAppExistence"); }
    bool GetAppExistence(std::string_view) override { return Note("GetAppExistence"); }
    bool DisplayGamePage(std::string_view) override { return Note("DisplayGamePage"); }
    void ShareFile(const std::filesystem::path&, ESocialNetworkType, std::string_view) override { Note("ShareFile"); }
    // Not part of IShareContent, so it can be called only through a DummyShare itself.
    bool RateToApp(std::string_view) { return Note("RateToApp"); }

private:
    static bool Note(std::string_view operation);

    IDevice* _device;
};

} // namespace Orvane::inline EngagementDomain
