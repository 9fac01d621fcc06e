/*
 * Serves content from the packaged assets, with Has deciding for both downloads and loads whether
 * a key exists. Download wraps the task from Outcome in an object that can be polled or awaited.
 */
#include "platform/local/packaged_content.h"

#include "engine/assets/assets.h"
#include "engine/scene/engine.h"

namespace Orvane {
namespace {

class PackagedDownload final : public IContentDownload {
public:
    explicit PackagedDownload(Task<bool> outcome) : _outcome(std::move(outcome)) {}

    bool IsDone() const override { return _outcome.IsCompleted(); }
    // Jumps from 0 to 1 with nothing between, and stays 0 after a failure. The result is read only
    // once the task has completed.
    float Progress() const override { return IsDone() && _outcome.Result() ? 1.0f : 0.0f; }
    Task<bool> Completion() override { return _outcome; }

private:
    Task<bool> _outcome;
};

} // namespace

std::shared_ptr<IContentDownload> PackagedContent::Download(std::string_view key) {
    return std::make_shared<PackagedDownload>(Outcome(Has(key)));
}

Task<std::optional<JsonView>> PackagedContent::Load(std::string key) {
    co_await _engine.Delay(0.0f);
    // Availability is checked after the delay, so a SetUnavailable made meanwhile counts.
    co_return Has(key) ? std::optional(_engine.Assets().Document(key)) : std::nullopt;
}

void PackagedContent::SetUnavailable(std::string_view key, bool isUnavailable) {
    if (isUnavailable) {
        _unavailable.emplace(key);
    } else {
        _unavailable.erase(std::string(key));
    }
}

bool PackagedContent::Has(std::string_view key) const {
    return _engine.Assets().Has(key) && !_unavailable.contains(key);
}

// Only a missing key waits on the delay; an available one completes without suspending.
Task<bool> PackagedContent::Outcome(bool isAvailable) {
    if (!isAvailable) {
        co_await _engine.Delay(0.0f);
    }
    co_return isAvailable;
}

} // namespace Orvane
