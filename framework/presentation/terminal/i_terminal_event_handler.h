#pragma once

#include <string_view>

namespace Orvane::inline TerminalDomain {

/// Told of each command just before it runs.
class ITerminalEventHandler {
public:
    virtual ~ITerminalEventHandler() = default;

    virtual void OnOneArgInvoke(std::string_view methodName, std::string_view payload) = 0;
    virtual void OnZeroArgInvoke(std::string_view methodName) = 0;
};

} // namespace Orvane::inline TerminalDomain
