#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

/// A request that another app do something.
struct Intent {
    static constexpr std::string_view ACTION_VIEW = "android.intent.action.VIEW";
    static constexpr std::string_view ACTION_SEND = "android.intent.action.SEND";
    static constexpr std::string_view EXTRA_TEXT = "android.intent.extra.TEXT";
    static constexpr std::string_view EXTRA_STREAM = "android.intent.extra.STREAM";

    explicit Intent(std::string_view intentAction) : action(intentAction) {}

    void PutExtra(std::string_view name, std::string_view value) { extras[std::string(name)] = value; }

    std::string action;
    std::string data;
    std::string type;
    /// The one app that may answer; empty leaves it open.
    std::string package;
    std::map<std::string, std::string, std::less<>> extras;
    bool grantsReadPermission = false;
    /// With a title, the player chooses among the apps.
    std::optional<std::string> chooserTitle;
};

/// The platform's way of reaching other apps. What it refuses throws.
class IIntents {
public:
    virtual ~IIntents() = default;

    virtual int ApiLevel() const = 0;
    virtual std::vector<std::string> InstalledPackages() const = 0;
    /// An address through which another app may read one of our files.
    virtual std::string FileProviderUri(std::string_view authority, const std::filesystem::path& file) const = 0;
    virtual void StartActivity(const Intent& intent) = 0;
};

} // namespace Orvane
