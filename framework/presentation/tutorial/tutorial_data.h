#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

namespace Orvane::inline TutorialDomain {

/// The sessions that a new player starts with, by name.
class TutorialData {
public:
    static constexpr std::string_view RESOURCE_PATH = "TutorialData";

    const std::vector<std::string>& InitialTutorials() const { return _initialTutorials; }
    int InitialTutorialsCount() const { return static_cast<int>(_initialTutorials.size()); }

    void Fields(Archive& archive) { archive("_initialTutorials", _initialTutorials); }

private:
    std::vector<std::string> _initialTutorials;
};

} // namespace Orvane::inline TutorialDomain
