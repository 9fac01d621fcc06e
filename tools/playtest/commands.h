#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Pellory {

class PlaytestSession;

struct Answer {
    /// One line of JSON.
    std::string json;
    bool isError = false;
};

/// Carries out one line of the language in docs/playtest.md. A blank line or a comment has no answer.
std::optional<Answer> RunCommand(PlaytestSession& session, std::string_view line);

} // namespace Pellory
