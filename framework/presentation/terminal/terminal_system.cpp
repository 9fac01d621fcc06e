/*
 * Keeps named commands in two tables, one for those that take an argument and one for those that
 * do not, and runs them from a typed line. A name may stand in both, and the number of words on
 * the line then decides which one runs. The event handler is optional. The constructor starts a
 * task that makes the view, which sends its typed lines to InvokeMethod.
 */
#include "framework/presentation/terminal/terminal_system.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "framework/presentation/terminal/terminal_ui.h"

namespace Orvane::inline TerminalDomain {
namespace {

constexpr std::string_view TEMPLATE_NAME = "Terminal";

template <class Method>
void AddMethod(TextMap<Method>& table, Method method, std::string_view methodName) {
    // InvokeMethod lowers the typed line as well, so a command registered as "FPS" is found by
    // "fps" or "Fps".
    const std::string name = ToLower(methodName);
    if (table.contains(name)) {
        Log::Warning("Method {} has been registered before!", name);
    } else if (!method) {
        Log::Warning("Method is null!");
    } else if (name.empty()) {
        Log::Warning("MethodName is null!");
    } else {
        table.emplace(name, std::move(method));
    }
}

template <class Method>
Method FindMethod(const TextMap<Method>& table, std::string_view name) {
    const auto found = table.find(name);
    // Gives a copy, so the command being run does not depend on its table entry.
    return found != table.end() ? found->second : nullptr;
}

} // namespace

TerminalSystem::TerminalSystem(ITerminalEventHandler* terminalEvent, Engine& engine)
    : _event(terminalEvent), _loading(CreateView(engine)) {}

void TerminalSystem::Register(Action<std::string_view> method, std::string_view methodName) {
    AddMethod(_oneArgMethodsTable, std::move(method), methodName);
}

void TerminalSystem::Register(Action<> method, std::string_view methodName) {
    AddMethod(_zeroArgMethodsTable, std::move(method), methodName);
}

std::string TerminalSystem::InvokeMethod(std::string_view terminalInput) {
    const std::string line = ToLower(terminalInput);
    // The parts are views into line, so a command that wants to keep its argument must copy it.
    const std::vector<std::string_view> parts = Split(line, ' ');
    const std::string_view name = parts.front();
    // Words after the first argument are ignored: "give item two" passes only "item". Without an
    // argument, the search goes on in the other table.
    if (const auto method = FindMethod(_oneArgMethodsTable, name); method && parts.size() > 1) {
        if (_event) {
            _event->OnOneArgInvoke(name, parts[1]);
        }
        method(parts[1]);
        return fmt::format("<color=green>Method {} : {} has been invoked!</color>", name, parts[1]);
    }
    if (const auto method = FindMethod(_zeroArgMethodsTable, name); method && parts.size() == 1) {
        if (_event) {
            _event->OnZeroArgInvoke(name);
        }
        method();
        return fmt::format("<color=green>Method {} has been invoked!</color>", name);
    }
    return fmt::format("<color=red>Method {} has not been registered yet!</color>", name);
}

Task<> TerminalSystem::CreateView(Engine& engine) {
    co_await engine.Delay(0.0f);
    if (!engine.Assets().Has(TEMPLATE_NAME)) {
        Log::Warning("Terminal System Initialize failed!");
        co_return;
    }
    SceneObject& view = engine.Instantiate(TEMPLATE_NAME);
    view.SetName(TEMPLATE_NAME);
    // The view gets this system as the terminal for its own commands and also as the delegate that
    // answers typed lines.
    view.AddBehaviour<TerminalUI>().Initialization(*this, {this, &TerminalSystem::InvokeMethod});
}

} // namespace Orvane::inline TerminalDomain
