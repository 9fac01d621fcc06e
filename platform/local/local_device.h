#pragma once

#include <vector>

#include "platform/ports/i_device.h"

namespace Orvane {

struct DeviceIdentity {
    std::string uniqueIdentifier;
    std::string applicationVersion;
    std::string applicationIdentifier;
    std::filesystem::path dataFolder;
};

/// A desktop has no app store to send the player to, so addresses are only noted in the log.
class LocalDevice final : public IDevice {
public:
    explicit LocalDevice(DeviceIdentity identity) : _identity(std::move(identity)) {}

    const std::string& UniqueIdentifier() const override { return _identity.uniqueIdentifier; }
    const std::string& ApplicationVersion() const override { return _identity.applicationVersion; }
    const std::string& ApplicationIdentifier() const override { return _identity.applicationIdentifier; }
    const std::filesystem::path& PersistentDataPath() const override { return _identity.dataFolder; }
    void OpenAddress(std::string_view address) override;

    const std::vector<std::string>& OpenedAddresses() const { return _openedAddresses; }

private:
    DeviceIdentity _identity;
    std::vector<std::string> _openedAddresses;
};

} // namespace Orvane
