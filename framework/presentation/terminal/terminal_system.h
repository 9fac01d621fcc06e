#pragma once

#include <string>

#include "engine/base/task.h"
#include "engine/base/text.h"
#include "framework/core/injection/needs.h"
#include "framework/presentation/terminal/i_terminal.h"
#include "framework/presentation/terminal/i_terminal_event_handler.h"

namespace Orvane {
class Engine;
} // namespace Orvane

namespace Orvane::inline TerminalDomain {

/// Holds the commands and puts the "Terminal" template on the screen. Register it in development builds only.
class TerminalSystem final : public ITerminal, public Trackable {
public:
    using Dependencies = Needs<ITerminalEventHandler*, Engine&>;
    TerminalSystem(ITerminalEventHandler* terminalEvent, Engine& engine);

    /// Completes once the view exists, or is known to be missing.
    Task<> WaitForLoading() { return _loading; }

    void Register(Action<std::string_view> method, std::string_view methodName) override;
    void Register(Action<> method, std::string_view methodName) override;
    /// Runs "name" or "name argument", and gives the answer.
    std::string InvokeMethod(std::string_view terminalInput);

private:
    Task<> CreateView(Engine& engine);

    TextMap<Action<std::string_view>> _oneArgMethodsTable;
    TextMap<Action<>> _zeroArgMethodsTable;
    ITerminalEventHandler* _event;
    Task<> _loading;
};

} // namespace Orvane::inline TerminalDomain
