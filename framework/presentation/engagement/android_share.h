#pragma once

#include "engine/base/file_system.h"
#include "framework/core/injection/needs.h"
#include "framework/presentation/engagement/i_share_content.h"
#include "platform/ports/i_device.h"
#include "platform/ports/i_intents.h"

namespace Orvane {
class Engine;
} // namespace Orvane

namespace Orvane::inline EngagementDomain {

/// Shares through intents, aimed at the named app when it is installed and at a chooser otherwise.
class AndroidShare final : public IShareContent {
public:
    /// The app's package name; empty for a network that has no app.
    static std::string_view GetSocialComName(ESocialNetworkType socialNetwork);

    using Dependencies = Needs<IIntents&, IDevice&, Engine&>;
    AndroidShare(IIntents& intents, const IDevice& device, Engine& engine);

    float Version() const override { return static_cast<float>(_androidAPIVersion); }
    void ShareSmsText(std::string_view message) override;
    void ShareText(std::string_view message, ESocialNetworkType socialNetwork) override;
    void SharePicture(const ISharePicture& pic, ESocialNetworkType socialNetwork, std::string_view message) override;
    void ShareForTelegram(const ISharePicture& pic, std::string_view message) override;
    bool OpenTelegramPage(std::string_view channelName) override;
    bool OpenGoldenTelegramPage(std::string_view channelName) override;
    bool OpenInstagramPage(std::string_view pageName) override;
    bool GetAppExistence(ESocialNetworkType socialNetwork) override;
    bool GetAppExistence(std::string_view packageName) override;
    bool DisplayGamePage(std::string_view) override { return false; }
    void ShareFile(const std::filesystem::path& filePath, ESocialNetworkType type,
                   std::string_view shareContext) override;

private:
    /// Empty when the picture could not be written.
    std::filesystem::path WritePicture(const ISharePicture& pic) const;
    Intent MakeSendIntent(std::string_view type, std::string_view message, const std::filesystem::path& file) const;
    /// An intent without a package opens the chooser; one that is refused is tried again there as plain text.
    void StartShare(Intent intent);
    bool OpenPage(ESocialNetworkType socialNetwork, std::string link);

    IIntents& _intents;
    const IDevice& _device;
    IFileSystem& _files;
    const int _androidAPIVersion;
};

} // namespace Orvane::inline EngagementDomain
