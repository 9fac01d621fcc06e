#pragma once

#include <string_view>

namespace Pellory {

/// The screen that covers a change of restaurant, and closes itself once the new one is there.
class ILoadingScreen {
public:
    static constexpr std::string_view SCREEN_NAME = "LoadingScreen";

    virtual ~ILoadingScreen() = default;

    virtual void SetData(std::string_view sprite, std::string_view caption) = 0;
};

} // namespace Pellory
