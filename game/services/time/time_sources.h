/*
 * Declares remote clocks that share one interface, so that a caller can try them in turn without
 * knowing where the time comes from. WebTimeSource does the whole exchange over HTTP and fixes its
 * steps by making GetDateTime final. The classes derived from it supply just a path and a parser
 * for their service's reply.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/clock.h"
#include "framework/core/time/i_date_time_api.h"
#include "game/pellory.h"
#include "platform/ports/i_backend.h"
#include "platform/ports/i_http_client.h"

namespace Pellory {

class IAuthenticationService;

/// The backend's clock, which answers only a player who is logged in.
class BackendTimeSource final : public IDateTimeApi, public Trackable {
public:
    // Both references are borrowed, so the backend and the authentication service must outlive
    // this source.
    BackendTimeSource(IBackend& backend, const IAuthenticationService& authenticationService)
        : _backend(backend), _authenticationService(authenticationService) {}

    // Checks the login anew at each call, so a source that refused before can answer once the
    // player has logged in.
    void GetDateTime(Action<bool, DateTime> currentDateTime) override;

private:
    IBackend& _backend;
    const IAuthenticationService& _authenticationService;
};

/// A public time service. Without a base address it fails at once and sends nothing.
class WebTimeSource : public IDateTimeApi, public Trackable {
public:
    // The address is taken by value and moved into place. The client and the clock are borrowed
    // and must outlive the source.
    WebTimeSource(IHttpClient& http, const IClock& clock, std::string baseAddress)
        : _http(http), _clock(clock), _baseAddress(std::move(baseAddress)) {}

    void GetDateTime(Action<bool, DateTime> currentDateTime) final;

private:
    // Must begin with a slash, since the base address loses its trailing ones before the two are
    // joined.
    virtual std::string_view Path() const = 0;
    /// Throws DataError for a body that is not the service's JSON.
    virtual std::optional<DateTime> ReadDate(std::string_view body) const = 0;

    // Turns a failed response, a DataError from ReadDate and an empty date alike into a false
    // flag, so the callback hears of each of them.
    void Answer(const HttpResponse& response, const Action<bool, DateTime>& currentDateTime) const;

    IHttpClient& _http;
    // Gives the date that goes with a failure, not one to be taken as remote time.
    const IClock& _clock;
    // May be empty, which turns the source off, and may end in slashes.
    std::string _baseAddress;
};

class IsoTimeSource final : public WebTimeSource {
    using WebTimeSource::WebTimeSource;

    std::string_view Path() const override { return "/api/Time/current/zone?timeZone=Etc/UTC"; }
    std::optional<DateTime> ReadDate(std::string_view body) const override;
};

class ClockTimeSource final : public WebTimeSource {
    using WebTimeSource::WebTimeSource;

    std::string_view Path() const override { return "/api/json/utc/now"; }
    std::optional<DateTime> ReadDate(std::string_view body) const override;
};

class UnixTimeApi final : public WebTimeSource {
    using WebTimeSource::WebTimeSource;

    std::string_view Path() const override { return "/UnixTime/tounixtimestamp?datetime=now"; }
    std::optional<DateTime> ReadDate(std::string_view body) const override;
};

class ZoneTimeSource final : public WebTimeSource {
    using WebTimeSource::WebTimeSource;

    std::string_view Path() const override { return "/api/timezone/Etc/UTC"; }
    std::optional<DateTime> ReadDate(std::string_view body) const override;
};

} // namespace Pellory
