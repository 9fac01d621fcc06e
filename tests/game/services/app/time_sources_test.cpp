/*
 * Runs an HTTP server on the loopback interface and lets each time source fetch its reply through
 * the curl client. A test first sets the one expected request target and its reply with Serve,
 * then calls Ask, which builds a source, steps the engine once and turns the callback into text.
 * The server answers on its own thread, so the reply is shared under a mutex.
 */
#include "game/services/time/time_sources.h"

#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "platform/local/curl_http_client.h"
#include "tests/support/test_engine.h"

namespace Pellory {
namespace {

class TimeSourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pattern matches every path, so a source that asks for the wrong target gets a 404
        // even though the body is readable.
        _server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(_mutex);
            response.status = request.target == _target ? _status : 404;
            response.set_content(_body, "application/json");
        });
        // Binding before the thread starts makes the port known here. The address is only a base,
        // to which each source adds its own path.
        address = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1")) + "/";
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) {
            std::this_thread::yield();
        }
    }

    void TearDown() override {
        _server.stop();
        _thread.join();
    }

    void Serve(std::string target, std::string body, int status = 200) {
        const std::scoped_lock lock(_mutex);
        std::tie(_target, _body, _status) = std::tie(target, body, status);
    }

    /// The date as text, or "failed".
    template <class Source>
    std::string Ask() {
        // A list rather than one value, so that a missing or repeated callback shows up in the
        // count.
        std::vector<std::string> answers;
        Source source(_http, _engine.Clock(), address);
        source.GetDateTime(Action<bool, DateTime>::Unowned(
            [&](bool isSuccess, DateTime date) { answers.push_back(isSuccess ? date.ToIso() : "failed"); }));
        _engine.Step(0.1);
        EXPECT_EQ(answers.size(), 1U);
        return answers.at(0);
    }

    std::string address;

private:
    Testing::TestEngine _engine;
    CurlHttpClient _http{*_engine};
    httplib::Server _server;
    std::thread _thread;
    std::mutex _mutex;
    std::string _target;
    std::string _body;
    int _status = 200;
};

constexpr const char* UNIX_PATH = "/UnixTime/tounixtimestamp?datetime=now";

TEST_F(TimeSourcesTest, EachSourceReadsItsOwnReply) {
    // The fraction of a second is dropped, and a text without an offset is read as UTC.
    Serve("/api/Time/current/zone?timeZone=Etc/UTC", R"({"year": 2027, "dateTime": "2027-03-01T10:20:30.1234567"})");
    EXPECT_EQ(Ask<IsoTimeSource>(), "2027-03-01T10:20:30Z");
    Serve("/api/json/utc/now", R"({"currentDateTime": "2027-03-01T10:20Z", "serviceResponse": null})");
    EXPECT_EQ(Ask<ClockTimeSource>(), "2027-03-01T10:20:00Z");
    // The number comes as a string; 86400 seconds are exactly one day after the epoch.
    Serve(UNIX_PATH, R"({"UnixTimeStamp": "86400"})");
    EXPECT_EQ(Ask<UnixTimeApi>(), "1970-01-02T00:00:00Z");
    // The offset is subtracted: 11:20:30 at +01:00 is 10:20:30 UTC.
    Serve("/api/timezone/Etc/UTC", R"({"utc_datetime": "2027-03-01T11:20:30.123456+01:00"})");
    EXPECT_EQ(Ask<ZoneTimeSource>(), "2027-03-01T10:20:30Z");
}

TEST_F(TimeSourcesTest, AnythingElseIsAFailure) {
    // The bodies fail at different stages: not JSON, empty, a root of the wrong type, a missing
    // key, text that is no number, a number beyond the dates, and an object in place of a value.
    for (const char* body : {"<html>Please log in</html>", "", "[]", "{}", R"({"UnixTimeStamp": "12 o'clock"})",
                             R"({"UnixTimeStamp": "9000000000000000000"})", R"({"UnixTimeStamp": {}})"}) {
        Serve(UNIX_PATH, body);
        EXPECT_EQ(Ask<UnixTimeApi>(), "failed") << body;
    }
    Serve("/api/json/utc/now", R"({"currentDateTime": "2027-13-45T10:20Z"})");
    EXPECT_EQ(Ask<ClockTimeSource>(), "failed");

    // The body is the one that succeeded above, so the status alone causes the failure.
    Serve(UNIX_PATH, R"({"UnixTimeStamp": "86400"})", 503);
    EXPECT_EQ(Ask<UnixTimeApi>(), "failed");
    // The '#' turns whatever the source appends into a fragment, so the file's own path stays
    // intact.
    for (const char* unusable : {"", "http://127.0.0.1:1", "file:///etc/passwd#"}) {
        address = unusable;
        EXPECT_EQ(Ask<UnixTimeApi>(), "failed") << unusable;
    }
}

} // namespace
} // namespace Pellory
