#pragma once

#include "engine/base/log.h"
#include "framework/presentation/terminal/i_terminal_ui.h"

namespace Orvane::inline TerminalDomain {

/// Stands in where there is nowhere to type.
class DefaultTerminalUI final : public ITerminalUI {
public:
    void RegisterInputInvoke(TerminalInvoke) override { Log::Error("Input is not implemented for this terminal"); }
};

} // namespace Orvane::inline TerminalDomain
