#pragma once

#include <string_view>

#include "engine/base/delegate.h"

namespace Orvane::inline TerminalDomain {

/// Commands for developers. Names and arguments are turned to lower case; the first registration of a name stays.
class ITerminal {
public:
    virtual ~ITerminal() = default;

    virtual void Register(Action<std::string_view> method, std::string_view methodName) = 0;
    virtual void Register(Action<> method, std::string_view methodName) = 0;
};

} // namespace Orvane::inline TerminalDomain
