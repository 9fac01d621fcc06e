#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Orvane {

/// The device and the installed application.
class IDevice {
public:
    virtual ~IDevice() = default;

    /// Never changes, and has at least 16 characters.
    virtual const std::string& UniqueIdentifier() const = 0;
    virtual const std::string& ApplicationVersion() const = 0;
    virtual const std::string& ApplicationIdentifier() const = 0;
    virtual const std::filesystem::path& PersistentDataPath() const = 0;
    virtual void OpenAddress(std::string_view address) = 0;
};

} // namespace Orvane
