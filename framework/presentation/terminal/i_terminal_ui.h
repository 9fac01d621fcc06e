#pragma once

#include <string>
#include <string_view>

#include "engine/base/delegate.h"

namespace Orvane::inline TerminalDomain {

/// Runs a command line and gives the answer to show.
using TerminalInvoke = Delegate<std::string(std::string_view)>;

/// A place to type commands.
class ITerminalUI {
public:
    virtual ~ITerminalUI() = default;

    virtual void RegisterInputInvoke(TerminalInvoke input) = 0;
};

} // namespace Orvane::inline TerminalDomain
