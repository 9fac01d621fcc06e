#pragma once

#include "platform/ports/i_intents.h"

namespace Orvane {

/// A device without other apps: intents are logged and kept, and go nowhere. Tests may install pretend packages.
class LocalIntents : public IIntents {
public:
    int ApiLevel() const override { return _apiLevel; }
    std::vector<std::string> InstalledPackages() const override { return _packages; }
    std::string FileProviderUri(std::string_view authority, const std::filesystem::path& file) const override;
    void StartActivity(const Intent& intent) override;

    void SetApiLevel(int apiLevel) { _apiLevel = apiLevel; }
    void Install(std::string package) { _packages.push_back(std::move(package)); }
    const std::vector<Intent>& Started() const { return _started; }

private:
    int _apiLevel = 33;
    std::vector<std::string> _packages;
    std::vector<Intent> _started;
};

} // namespace Orvane
