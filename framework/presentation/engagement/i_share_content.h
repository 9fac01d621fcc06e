/*
 * Defines the networks, the picture and the sharing operations that AndroidShare and DummyShare
 * implement. Pictures cross this boundary unencoded, and it is the implementation that asks for
 * the PNG data.
 */
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Orvane::inline EngagementDomain {

// A new network also needs a case in AndroidShare::GetSocialComName, or the lookup there throws
// and the app counts as not installed.
enum class ESocialNetworkType { None, Telegram, Line, Instagram, GoldenTelegram, Email, RegionalStore, Whatsapp, Sms };

/// A picture that can be handed to another app.
class ISharePicture {
public:
    virtual ~ISharePicture() = default;

    // The string holds binary data that can contain zero bytes, so its size must be used and not a
    // terminator.
    virtual std::string EncodeToPng() const = 0;
};

/// Hands texts, pictures and files to other apps.
class IShareContent {
public:
    virtual ~IShareContent() = default;

    /// Of the operating system.
    virtual float Version() const = 0;
    virtual void ShareSmsText(std::string_view message) = 0;
    virtual void ShareText(std::string_view message, ESocialNetworkType socialNetwork) = 0;
    virtual void SharePicture(const ISharePicture& pic, ESocialNetworkType socialNetwork, std::string_view message) = 0;
    virtual void ShareForTelegram(const ISharePicture& pic, std::string_view message) = 0;
    // AndroidShare returns false here when the app is not installed, which lets the caller offer
    // something else.
    virtual bool OpenTelegramPage(std::string_view channelName) = 0;
    virtual bool OpenGoldenTelegramPage(std::string_view channelName) = 0;
    virtual bool OpenInstagramPage(std::string_view pageName) = 0;
    virtual bool GetAppExistence(ESocialNetworkType socialNetwork) = 0;
    virtual bool GetAppExistence(std::string_view packageName) = 0;
    // AndroidShare always answers false, DummyShare always true.
    virtual bool DisplayGamePage(std::string_view packageName) = 0;
    virtual void ShareFile(const std::filesystem::path& filePath, ESocialNetworkType type,
                           std::string_view shareContext) = 0;
};

} // namespace Orvane::inline EngagementDomain
