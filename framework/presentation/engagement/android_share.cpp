/*
 * Builds Android intents for messages, files and pages and hands them to the intents port.
 * Pictures are first written to a file, which MakeSendIntent attaches; StartShare then launches
 * the result and retries once if it is refused. ShareSmsText, ShareText and OpenPage start their
 * intents directly, without that retry. Whether an app is installed decides if a share is aimed at
 * it, and whether a page is opened at all.
 */
#include "framework/presentation/engagement/android_share.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace Orvane::inline EngagementDomain {
namespace {

/// From this API level on, other apps may read our files only through a provider.
constexpr int FILE_PROVIDER_API_LEVEL = 23;
constexpr std::string_view CHOOSER_TITLE = "Choose Application";
constexpr std::string_view PLAIN_TEXT = "text/plain";

// Callers run this first, so an empty message throws before a picture is written or an intent is
// started.
void RequireMessage(std::string_view message) {
    if (message.empty()) {
        throw std::invalid_argument("message");
    }
}

// Both Telegram apps get the same link; the package that OpenPage sets decides which of them
// receives it.
std::string MessengerLink(std::string_view channelName) {
    return fmt::format("https://t.me/{}", channelName);
}

} // namespace

// The switch names each enumerator and has no default, so only a value outside the enum reaches
// the throw. An empty result means that there is no app to aim at, which GetAppExistence reports
// as not installed.
std::string_view AndroidShare::GetSocialComName(ESocialNetworkType socialNetwork) {
    switch (socialNetwork) {
        case ESocialNetworkType::Telegram:
            return "org.telegram.messenger";
        case ESocialNetworkType::Line:
            return "jp.naver.line.android";
        case ESocialNetworkType::Instagram:
            return "com.instagram.android";
        case ESocialNetworkType::GoldenTelegram:
            return "org.ir.talaeii";
        case ESocialNetworkType::Whatsapp:
            return "com.whatsapp";
        case ESocialNetworkType::None:
        case ESocialNetworkType::Email:
        case ESocialNetworkType::RegionalStore:
        case ESocialNetworkType::Sms:
            return {};
    }
    throw std::out_of_range("socialNetwork");
}

AndroidShare::AndroidShare(IIntents& intents, const IDevice& device, Engine& engine)
    : _intents(intents), _device(device), _files(engine.Files()), _androidAPIVersion(intents.ApiLevel()) {}

// The address names no recipient, and unlike ShareText this accepts an empty message.
void AndroidShare::ShareSmsText(std::string_view message) {
    Intent intent(Intent::ACTION_VIEW);
    intent.data = "smsto:";
    intent.type = "vnd.android-dir/mms-sms";
    intent.PutExtra("sms_body", message);
    _intents.StartActivity(intent);
}

void AndroidShare::ShareText(std::string_view message, ESocialNetworkType socialNetwork) {
    RequireMessage(message);
    Intent intent(Intent::ACTION_SEND);
    intent.type = PLAIN_TEXT;
    intent.PutExtra(Intent::EXTRA_TEXT, message);
    // For a missing app, or a network without one, the package is left unset and the intent is
    // started without a target.
    if (GetAppExistence(socialNetwork)) {
        intent.package = GetSocialComName(socialNetwork);
    }
    _intents.StartActivity(intent);
}

void AndroidShare::SharePicture(const ISharePicture& pic, ESocialNetworkType socialNetwork, std::string_view message) {
    RequireMessage(message);
    // A failed write yields an empty path, in which case the message is still shared, without an
    // attachment.
    ShareFile(WritePicture(pic), socialNetwork, message);
}

void AndroidShare::ShareForTelegram(const ISharePicture& pic, std::string_view message) {
    RequireMessage(message);
    Intent intent = MakeSendIntent("image/*", message, WritePicture(pic));
    // GoldenTelegram wins when both apps are installed. With neither, the package stays unset and
    // the type changes to that of an email message, so StartShare shows a chooser for apps that
    // accept it.
    if (GetAppExistence(ESocialNetworkType::GoldenTelegram)) {
        intent.package = GetSocialComName(ESocialNetworkType::GoldenTelegram);
    } else if (GetAppExistence(ESocialNetworkType::Telegram)) {
        intent.package = GetSocialComName(ESocialNetworkType::Telegram);
    } else {
        intent.type = "message/rfc822";
    }
    StartShare(std::move(intent));
}

void AndroidShare::ShareFile(const std::filesystem::path& filePath, ESocialNetworkType type,
                             std::string_view shareContext) {
    // Email has no package name, so it differs from the other networks by its type and ends at the
    // chooser.
    Intent intent = MakeSendIntent(type == ESocialNetworkType::Email ? "www/mime" : PLAIN_TEXT, shareContext, filePath);
    if (GetAppExistence(type)) {
        intent.package = GetSocialComName(type);
        Log::Info("set pack {}", intent.package);
    }
    StartShare(std::move(intent));
}

bool AndroidShare::OpenTelegramPage(std::string_view channelName) {
    return OpenPage(ESocialNetworkType::Telegram, MessengerLink(channelName));
}

bool AndroidShare::OpenGoldenTelegramPage(std::string_view channelName) {
    return OpenPage(ESocialNetworkType::GoldenTelegram, MessengerLink(channelName));
}

bool AndroidShare::OpenInstagramPage(std::string_view pageName) {
    return OpenPage(ESocialNetworkType::Instagram, fmt::format("http://instagram.com/_u/{}", pageName));
}

// A lookup that throws is logged and counts as not installed, so the sharing methods can call this
// without handling an invalid network themselves.
bool AndroidShare::GetAppExistence(ESocialNetworkType socialNetwork) {
    try {
        const std::string_view package = GetSocialComName(socialNetwork);
        return !package.empty() && GetAppExistence(package);
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
        return false;
    }
}

// The package list is fetched again on each call, so an app installed meanwhile can be found. The
// name must match exactly.
bool AndroidShare::GetAppExistence(std::string_view packageName) {
    const std::vector<std::string> packages = _intents.InstalledPackages();
    return std::ranges::find(packages, packageName) != packages.end();
}

std::filesystem::path AndroidShare::WritePicture(const ISharePicture& pic) const {
    // The name is fixed, so successive pictures go to the same path instead of piling up.
    const std::filesystem::path path = _device.PersistentDataPath() / "MyImage.png";
    try {
        _files.Replace(path, pic.EncodeToPng());
        return path;
    } catch (const std::exception& error) {
        Log::Warning("Sharing without the picture: {}", error.what());
        return {};
    }
}

Intent AndroidShare::MakeSendIntent(std::string_view type, std::string_view message,
                                    const std::filesystem::path& file) const {
    const bool usesProvider = _androidAPIVersion >= FILE_PROVIDER_API_LEVEL;
    Intent intent(Intent::ACTION_SEND);
    intent.type = type;
    intent.PutExtra(Intent::EXTRA_TEXT, message);
    if (!file.empty() && _files.Exists(file)) {
        intent.PutExtra(Intent::EXTRA_STREAM,
                        usesProvider ? _intents.FileProviderUri(_device.ApplicationIdentifier() + ".fileprovider", file)
                                     : "file://" + file.string());
    }
    intent.grantsReadPermission = usesProvider;
    return intent;
}

// The intent is taken by value because the retry changes it. Only its package, type and title are
// replaced; the text and any attached file go along again. The second StartActivity is outside the
// try block, so its exception reaches the caller.
void AndroidShare::StartShare(Intent intent) {
    if (intent.package.empty()) {
        intent.chooserTitle = CHOOSER_TITLE;
    }
    try {
        _intents.StartActivity(intent);
    } catch (const std::exception&) {
        // A chooser that is still tied to the app that refused would offer nothing else.
        intent.package.clear();
        intent.type = PLAIN_TEXT;
        intent.chooserTitle = CHOOSER_TITLE;
        _intents.StartActivity(intent);
    }
}

// False means that the app is not installed and nothing was started. True means only that
// StartActivity returned without throwing, not that the page exists.
bool AndroidShare::OpenPage(ESocialNetworkType socialNetwork, std::string link) {
    if (!GetAppExistence(socialNetwork)) {
        return false;
    }
    Intent intent(Intent::ACTION_VIEW);
    intent.data = std::move(link);
    intent.package = GetSocialComName(socialNetwork);
    _intents.StartActivity(intent);
    return true;
}

} // namespace Orvane::inline EngagementDomain
