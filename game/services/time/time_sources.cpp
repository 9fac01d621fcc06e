/*
 * Fetches the current UTC time from a remote clock and passes it to a callback as a success flag
 * and a date. The backend source asks only for an authenticated player. A web source joins its
 * base address to the path of its derived class, and the response goes through Answer, where that
 * class parses the body. The date is meaningful only when the flag is true.
 */
#include "game/services/time/time_sources.h"

#include "game/data/time/time_replies.h"
#include "game/services/abstraction/i_authentication_service.h"

namespace Pellory {
namespace {

// Reply must be default constructible, readable by FromJson and able to give its time through
// Utc(). A DataError is not caught here but in WebTimeSource::Answer.
template <class Reply>
std::optional<DateTime> ReadReply(std::string_view body) {
    Reply reply;
    FromJson(body, reply);
    return reply.Utc();
}

} // namespace

void BackendTimeSource::GetDateTime(Action<bool, DateTime> currentDateTime) {
    // This refusal reaches the callback before GetDateTime returns, so a caller must be ready for
    // an answer during its own call.
    if (!_authenticationService.IsAuthenticate()) {
        currentDateTime(false, DateTime::MinValue());
        return;
    }
    _backend.GetTime({this, [currentDateTime](const BackendResult<DateTime>& result) {
                          currentDateTime(result.IsSuccess(), result.value);
                      }});
}

void WebTimeSource::GetDateTime(Action<bool, DateTime> currentDateTime) {
    if (_baseAddress.empty()) {
        currentDateTime(false, _clock.UtcNow());
        return;
    }
    // Trailing slashes go, because each path brings its own: "host//" is cut to "host". For an
    // address of slashes alone, npos + 1 wraps to 0 and only the path is left.
    std::string url = _baseAddress.substr(0, _baseAddress.find_last_not_of('/') + 1).append(Path());
    _http.Get(std::move(url),
              {this, [this, currentDateTime](const HttpResponse& response) { Answer(response, currentDateTime); }});
}

void WebTimeSource::Answer(const HttpResponse& response, const Action<bool, DateTime>& currentDateTime) const {
    std::optional<DateTime> date;
    try {
        date = response.IsSuccess() ? ReadDate(response.body) : std::nullopt;
    } catch (const DataError&) {
        // A login page of a public network, say. The next source is asked.
    }
    // Called outside the try, so that a DataError thrown by the callback itself is not mistaken
    // for a bad body. A failure carries the local clock's time.
    currentDateTime(date.has_value(), date.value_or(_clock.UtcNow()));
}

std::optional<DateTime> IsoTimeSource::ReadDate(std::string_view body) const {
    return ReadReply<IsoTimeDto>(body);
}

std::optional<DateTime> ClockTimeSource::ReadDate(std::string_view body) const {
    return ReadReply<ClockTimeDto>(body);
}

std::optional<DateTime> UnixTimeApi::ReadDate(std::string_view body) const {
    return ReadReply<UnixTimeApiDto>(body);
}

std::optional<DateTime> ZoneTimeSource::ReadDate(std::string_view body) const {
    return ReadReply<ZoneTimeDto>(body);
}

} // namespace Pellory
