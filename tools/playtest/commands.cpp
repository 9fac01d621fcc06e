/*
 * Turns one line of text into an action on a playtest session and a one-line JSON answer.
 * RunCommand strips the comment, Dispatch finds the command's row in COMMANDS, and the row's
 * function reads its own arguments and acts or looks something up. Commands that act answer with
 * the state that they leave behind. Arguments that do not fit become the usage text in Dispatch,
 * and other exceptions become an error answer in RunCommand.
 */
#include "tools/playtest/commands.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/local_platform.h"
#include "engine/base/text.h"
#include "engine/graphics/renderer.h"
#include "engine/ui/ui_probe.h"
#include "game/services/app/resource_service.h"
#include "tools/playtest/attentive_player.h"
#include "tools/playtest/game_state.h"
#include "tools/playtest/playtest_session.h"
#include "tools/playtest/tap_targets.h"

namespace Pellory {
namespace {

// About three centuries: any date stays a date.
constexpr double MAX_SECONDS = 1e10;

/// Thrown by a command whose arguments do not fit its usage.
struct BadArguments {};

std::pair<std::string_view, std::string_view> SplitFirstWord(std::string_view text) {
    // For a single word find_first_of gives npos; min then takes the whole text, and the rest is
    // empty. "tap 10 20" gives "tap" and "10 20".
    const std::size_t end = std::min(text.find_first_of(" \t"), text.size());
    return {text.substr(0, end), Trim(text.substr(end))};
}

// Inside a word, as in a colour, "#" is an ordinary character.
std::string_view WithoutComment(std::string_view line) {
    line = Trim(line);
    // The earlier mark wins, and with neither the whole line stays: "tap 5 5 # note" gives "tap 5
    // 5", while "type a#b" is untouched.
    return line.starts_with('#') ? "" : Trim(line.substr(0, std::min(line.find(" #"), line.find("\t#"))));
}

void Require(bool areArgumentsRight) {
    if (!areArgumentsRight) {
        throw BadArguments();
    }
}

double Number(std::string_view text, double min, double max) {
    const std::optional<double> number = ParseDouble(text);
    Require(number && *number >= min && *number <= max);
    return *number;
}

// Refuses a negative time; Away and SetClock call Number themselves because they accept one.
double Seconds(std::string_view text) {
    return Number(text, 0.0, MAX_SECONDS);
}

// A held pointer may be dragged out of the window; a press cannot begin there.
Vector2 Point(std::string_view arguments) {
    constexpr double FAR = 1e6;
    const auto [x, y] = SplitFirstWord(arguments);
    return {Number(x, -FAR, FAR), Number(y, -FAR, FAR)};
}

Vector2 PointInWindow(PlaytestSession& session, std::string_view arguments) {
    const Vector2 point = Point(arguments);
    if (!Rect{Vector2(0.0f), session.GetEngine().GetSystem<Renderer>().ScreenSize()}.Contains(point)) {
        // The usage is right here and the place is wrong, so this is a runtime_error with its own
        // message, not BadArguments.
        throw std::runtime_error(fmt::format("{} {} is outside the window", point.x, point.y));
    }
    return point;
}

Vector2 PointOfTarget(PlaytestSession& session, std::string_view name) {
    // The list needs a name of its own, since it has to live until the target's point is returned.
    const std::vector<TapTarget> targets = ListTargets(session.GetEngine());
    const TapTarget* target = FindTarget(targets, name);
    if (!target) {
        throw std::runtime_error(fmt::format("no target \"{}\" can be tapped now", name));
    }
    return target->point;
}

double Rounded(double value) {
    return std::round(value * 100.0) / 100.0;
}

Json State(PlaytestSession& session) {
    // Commands made with Do come here after acting, so an act that stops the game with a nonzero
    // status is answered with this error.
    if (session.GetEngine().ExitStatus() != 0) {
        throw std::runtime_error("the game has stopped; see the log");
    }
    const GameState state = GameState::Of(session);
    Json stations = Json::array();
    for (const StationState& station : state.stations) {
        stations.push_back({{"food", EnumName(station.food)},
                            {"level", station.level},
                            {"stars", station.stars},
                            {"devices", station.devices}});
    }
    // The restaurant and the pointer are null when there is none; otherwise the pointer is a pair
    // of whole numbers.
    return {{"frame", state.frame},
            {"now", state.now.ToIso()},
            {"screens", state.screens},
            {"mode", EnumName(state.mode)},
            {"restaurant", state.restaurant ? Json(*state.restaurant) : Json()},
            {"coins", state.coins},
            {"gems", state.gems},
            {"dishes", state.dishes},
            {"stations", stations},
            {"pointer", state.pointer ? Json{std::lround(state.pointer->x), std::lround(state.pointer->y)} : Json()},
            {"errors", state.errors}};
}

Json Targets(PlaytestSession& session) {
    Json targets = Json::array();
    for (const TapTarget& target : ListTargets(session.GetEngine())) {
        targets.push_back({{"name", target.name},
                           {"x", std::lround(target.point.x)},
                           {"y", std::lround(target.point.y)},
                           {"text", target.text},
                           {"path", target.path}});
    }
    return {{"targets", targets}};
}

Json Texts(PlaytestSession& session) {
    Json texts = Json::array();
    for (const UiProbe::Text& label : UiProbe::VisibleLabels(session.GetEngine())) {
        texts.push_back({{"text", label.text}, {"clipped", label.isClipped}});
    }
    return {{"texts", texts}};
}

Json Spread(const DurationStats& durations) {
    return {{"mean", Rounded(durations.Mean())},
            {"p99", Rounded(durations.Percentile(99.0))},
            {"max", Rounded(durations.Max())}};
}

Json Stats(PlaytestSession& session) {
    const FrameStats stats = session.TakeStats();
    return {{"frames", stats.update.Count()},
            {"update_us", Spread(stats.update)},
            {"draw_us", Spread(stats.draw)},
            {"sprites", session.Host().DrawnCount()},
            {"objects", session.GetEngine().ObjectCount()},
            {"rss_kb", ResidentKilobytes()}};
}

Json Play(PlaytestSession& session, std::string_view arguments) {
    const auto [seconds, option] = SplitFirstWord(arguments);
    // Tested before the playing starts, so a misspelt option costs no time.
    Require(option.empty() || option == "ads");
    const PlayReport report = PlayAttentively(session, Seconds(seconds), option == "ads");
    // Taken after the playing, so the answer shows where it ended. If the game has stopped with an
    // error, State throws and the figures of the report are not given.
    Json answer = State(session);
    answer["played"] = Rounded(report.playedSeconds);
    answer["longest_wait"] = Rounded(report.longestWaitSeconds);
    answer["last_purchase"] = Rounded(report.lastPurchaseSeconds);
    answer["upgrades_left"] = report.coinUpgradesLeft;
    return answer;
}

// What a device could count of its own traffic.
Json Requests(PlaytestSession& session) {
    LocalPlatform& platform = session.Game().Platform();
    Json backend = Json::object();
    for (const EBackendCall call : EnumValues<EBackendCall>()) {
        backend[std::string(EnumName(call))] = platform.backend.CallCount(call);
    }
    return {{"ad_loads",
             {{"rewarded", platform.ads.LoadCount(EAdFormat::Rewarded)},
              {"interstitial", platform.ads.LoadCount(EAdFormat::Interstitial)},
              {"banner", platform.ads.LoadCount(EAdFormat::Banner)}}},
            {"backend", backend},
            {"festival_fetches", platform.backend.TitleDataCount(ResourceService::FESTIVAL_DATA_KEY)}};
}

void Wait(PlaytestSession& session, std::string_view seconds) {
    session.Wait(Seconds(seconds));
}

void Render(PlaytestSession& session, std::string_view seconds) {
    session.Wait(Seconds(seconds), true);
}

void Tap(PlaytestSession& session, std::string_view where) {
    // A first word that is a number means a point; otherwise the whole text is a name, which may
    // hold spaces. A target whose name starts with a number and a space cannot be tapped by name.
    const bool isPoint = ParseDouble(SplitFirstWord(where).first).has_value();
    session.Tap(isPoint ? PointInWindow(session, where) : PointOfTarget(session, where));
}

void Press(PlaytestSession& session, std::string_view point) {
    session.Press(PointInWindow(session, point));
}

void Move(PlaytestSession& session, std::string_view point) {
    session.Move(Point(point));
}

void Release(PlaytestSession& session, std::string_view) {
    session.Release();
}

void Back(PlaytestSession& session, std::string_view) {
    session.Back();
}

// Spaces around the text have been trimmed by now, and whatever followed a " #" was cut as a
// comment.
void Type(PlaytestSession& session, std::string_view text) {
    session.Type(text);
}

void Away(PlaytestSession& session, std::string_view seconds) {
    session.Host().Away(TimeSpan::FromSeconds(Number(seconds, -MAX_SECONDS, MAX_SECONDS)));
}

void SetClock(PlaytestSession& session, std::string_view seconds) {
    // The player sets the device's clock, which moves no other: the backend's runs on as before.
    const TimeSpan change = TimeSpan::FromSeconds(Number(seconds, -MAX_SECONDS, MAX_SECONDS));
    LocalBackend& backend = session.Game().Platform().backend;
    // The change is added to the earlier ones: from 0, "clock 60" given twice makes the backend
    // count the device as 120 seconds ahead. The host gets the same change, and the two must stay
    // in step.
    backend.SetDeviceClockAhead(backend.DeviceClockAhead() + change);
    session.Host().SetDeviceClock(change);
}

void Network(PlaytestSession& session, std::string_view state) {
    Require(state == "on" || state == "off");
    session.GetEngine().SetNetworkReachable(state == "on");
}

// The ad network's own doing, which no setting of the device can cause: its requests go unanswered, or the ads that it
// gave are taken back unsaid.
void Ads(PlaytestSession& session, std::string_view state) {
    Require(state == "answer" || state == "silent" || state == "expire");
    LocalAdNetwork& ads = session.Game().Platform().ads;
    if (state == "expire") {
        ads.ExpireLoaded();
    } else {
        ads.SetAnswersLoads(state == "answer");
    }
}

void Shot(PlaytestSession& session, std::string_view file) {
    session.Host().Shot(file);
}

// Turns an act without a result into a command that answers with the state after it. The act is a
// template argument, so Do<Wait> is a plain function that fits Command::run.
template <void (*Act)(PlaytestSession&, std::string_view)>
Json Do(PlaytestSession& session, std::string_view arguments) {
    Act(session, arguments);
    return State(session);
}

template <Json (*Read)(PlaytestSession&)>
Json Ask(PlaytestSession& session, std::string_view) {
    return Read(session);
}

struct Command {
    std::string_view name;
    // Printed in the usage message, and also a rule: left empty, the command takes no arguments.
    std::string_view arguments;
    Json (*run)(PlaytestSession&, std::string_view arguments);
};

// Dispatch finds a command here by its exact name. Play has a row without Do, because it adds its
// own fields to the state.
constexpr Command COMMANDS[] = {
    {"wait", "SECONDS", Do<Wait>},
    {"render", "SECONDS", Do<Render>},
    {"tap", "X Y | NAME", Do<Tap>},
    {"press", "X Y", Do<Press>},
    {"move", "X Y", Do<Move>},
    {"release", "", Do<Release>},
    {"back", "", Do<Back>},
    {"type", "TEXT", Do<Type>},
    {"away", "SECONDS", Do<Away>},
    {"clock", "SECONDS", Do<SetClock>},
    {"network", "on | off", Do<Network>},
    {"ads", "answer | silent | expire", Do<Ads>},
    {"shot", "FILE", Do<Shot>},
    {"play", "SECONDS [ads]", Play},
    {"state", "", Ask<State>},
    {"targets", "", Ask<Targets>},
    {"texts", "", Ask<Texts>},
    {"stats", "", Ask<Stats>},
    {"requests", "", Ask<Requests>},
};

Json Dispatch(PlaytestSession& session, std::string_view line) {
    const auto [name, arguments] = SplitFirstWord(line);
    const Command* command = std::ranges::find(COMMANDS, name, &Command::name);
    if (command == std::end(COMMANDS)) {
        throw std::runtime_error(fmt::format("there is no command \"{}\"", name));
    }
    try {
        // Refuses both "wait" without its seconds and "back 5".
        Require(arguments.empty() == command->arguments.empty());
        return command->run(session, arguments);
    } catch (const BadArguments&) {
        // BadArguments is not a std::exception and would pass by the handler in RunCommand, so it
        // becomes one here. Trim removes the space left when a command has no arguments.
        throw std::runtime_error(std::string(Trim(fmt::format("usage: {} {}", command->name, command->arguments))));
    }
}

std::string OneLine(const Json& answer) {
    // An indent of -1 puts the JSON on one line, with line breaks in texts escaped. With replace,
    // broken UTF-8 is substituted; the default would throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

// A blank line or a bare comment gets no answer at all. A std::exception from a command is turned
// into an answer too, marked by the true, so it does not reach the caller.
std::optional<Answer> RunCommand(PlaytestSession& session, std::string_view line) {
    line = WithoutComment(line);
    if (line.empty()) {
        return std::nullopt;
    }
    try {
        return Answer{OneLine(Dispatch(session, line))};
    } catch (const std::exception& error) {
        return Answer{OneLine({{"error", error.what()}}), true};
    }
}

} // namespace Pellory
