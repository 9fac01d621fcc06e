/*
 * Serves remote configuration values as numbers, flags and texts, with packaged defaults to fall
 * back on. Setup records the defaults and their ranges, installs the defaults, announces them, and
 * then starts a fetch whose values are announced only if they changed. Number reads pass through
 * GetNumber, which validates the text and caches a double, and then through a second cache in the
 * caller's type. Publish empties these number caches before telling the listeners.
 */
#include "game/services/app/remote_service.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "game/data/common/event_extension.h"
#include "game/data/config/remote_config_data.h"

namespace Pellory {
namespace {

IRemoteValues::Defaults CollectDefaults(const std::vector<RemoteConfigData>& remoteConfigDatas) {
    IRemoteValues::Defaults defaults;
    for (const RemoteConfigData& data : remoteConfigDatas) {
        for (const RemoteConfigItem& item : data.RemoteConfigItem()) {
            // emplace does not overwrite, so a repeated key shows up as a failed insertion, even
            // across two different data sets.
            if (!defaults.emplace(item.Key(), item.Value()).second) {
                throw DataError(fmt::format("The remote default \"{}\" is given twice", item.Key()));
            }
        }
    }
    return defaults;
}

TextMap<RemoteRange> CollectRanges(const std::vector<RemoteConfigData>& remoteConfigDatas) {
    TextMap<RemoteRange> ranges;
    for (const RemoteConfigData& data : remoteConfigDatas) {
        for (const RemoteConfigItem& item : data.RemoteConfigItem()) {
            if (const std::optional<RemoteRange> range = item.Range()) {
                // Only items that declare a range get an entry; a key without one is accepted at
                // any finite value.
                ranges.emplace(item.Key(), *range);
            }
        }
    }
    return ranges;
}

template <class T>
T Saturate(double value) {
    // Casting a double that the target type cannot hold is undefined, so it is clamped first: 3e9
    // read as an int becomes 2147483647. The cast then drops the fraction towards zero, so 2.7
    // becomes 2.
    return static_cast<T>(std::clamp<double>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

} // namespace

Task<> RemoteService::SetupRemoteConfig(std::vector<RemoteConfigData> remoteConfigDatas) {
    // Collected outside the try, so a key given twice is not reduced to a log line. It also comes
    // before the ranges, where a repeated key would be ignored silently.
    _defaults = CollectDefaults(remoteConfigDatas);
    _ranges = CollectRanges(remoteConfigDatas);
    try {
        const Task<> installed = _values.SetDefaults(_defaults);
        co_await installed;
    } catch (const std::exception& error) {
        Log::Error("Error in the remote configuration: {}", error.what());
        // Nothing is announced or fetched after this, but PackagedValue can already answer from
        // _defaults.
        co_return;
    }
    Publish();
    // Not awaited, so setup can finish on the defaults without waiting for the network.
    FetchThenListen();
}

float RemoteService::GetFloatValue(std::string_view key) {
    return ReadAs<float>(_floatCache, key);
}

int RemoteService::GetIntValue(std::string_view key) {
    // The cache doubles as a record of what was reported: ReadAs fills it below, so the error
    // appears once per key until Publish clears it. Keys without a declared range are not checked.
    if (const auto range = _ranges.find(key); range != _ranges.end() && !range->second.isWhole) {
        // Each key is read in one type everywhere, or the screen and the rules would disagree about a fraction.
        if (!_intCache.contains(key)) {
            Log::Error("The remote value \"{}\" may hold a fraction, so it cannot be read as a whole number", key);
        }
    }
    return ReadAs<int>(_intCache, key);
}

template <class T>
T RemoteService::ReadAs(TextMap<T>& cache, std::string_view key) {
    if (const auto cached = cache.find(key); cached != cache.end()) {
        return cached->second;
    }
    return cache.emplace(key, Saturate<T>(GetNumber(key))).first->second;
}

bool RemoteService::GetBoolValue(std::string_view key) {
    // Going through the whole number means that 1 is true, while 0, -1 and a fraction such as 0.5
    // are false.
    return GetIntValue(key) > 0;
}

float RemoteService::GetHighestValue(std::string_view key) {
    const auto range = _ranges.find(key);
    // Without a declared range there is no known maximum, so the current value stands in for it.
    return range != _ranges.end() ? range->second.max : GetFloatValue(key);
}

std::string RemoteService::GetStringRemoteValue(std::string_view key) {
    RemoteValue value = _values.GetValue(key);
    // A packaged default is not passed off as published: any source but Remote gives an empty
    // text.
    return value.source == ERemoteValueSource::Remote ? std::move(value.text) : std::string();
}

std::string RemoteService::GetJsonValue(std::string_view key) {
    if (const auto cached = _stringCache.find(key); cached != _stringCache.end()) {
        return cached->second;
    }
    std::string text = _values.GetValue(key).text;
    // An empty text is not kept, so the next read asks again.
    if (!text.empty()) {
        _stringCache.emplace(key, text);
    }
    return text;
}

Task<> RemoteService::FetchThenListen() {
    co_await FetchAndApplyRemoteData();
    // Listening starts only after the first attempt has ended, so focus changes during it start no
    // further fetch.
    ListenToEvent<EEventType::OnApplicationStateChange>(_event, {this, &RemoteService::AppStateChange});
}

Task<> RemoteService::FetchAndApplyRemoteData() {
    // The awaits below let other code run, so a return to the game can call this again in the
    // middle of a fetch; the flag turns that call away.
    if (!_engine.IsNetworkReachable() || _isFetching) {
        co_return;
    }
    _isFetching = true;
    try {
        co_await _values.Fetch();
        const bool hasChanged = co_await _values.Activate();
        if (hasChanged) {
            Publish();
        }
    } catch (const std::exception& error) {
        Log::Warning("The remote values stay as they were: {}", error.what());
    }
    // Reached after a failure too, otherwise one failed fetch would block the later ones.
    _isFetching = false;
}

void RemoteService::Publish() {
    _numberCache.clear();
    _floatCache.clear();
    _intCache.clear();
    // Sent after the clearing, so a listener that reads a number during the event gets the new
    // one.
    BroadcastEvent<EEventType::OnRemoteValuesPublished>(_event);
}

void RemoteService::AppStateChange(bool isFocused) {
    if (isFocused) {
        FetchAndApplyRemoteData();
    }
}

double RemoteService::PackagedValue(std::string_view key) const {
    const auto packaged = _defaults.find(key);
    // A key that was never packaged counts as 0.
    return packaged != _defaults.end() ? packaged->second : 0.0;
}

double RemoteService::GetNumber(std::string_view key) {
    if (const auto cached = _numberCache.find(key); cached != _numberCache.end()) {
        return cached->second;
    }
    // The number is cached until new values are published, so each fallback is said once.
    const RemoteValue value = _values.GetValue(key);
    std::optional<double> number = ParseDouble(Trim(value.text));
    if (!number || !std::isfinite(*number)) {
        // An empty text is only news when it was published: a key that nobody set has none either.
        if (!value.text.empty() || value.source == ERemoteValueSource::Remote) {
            Log::Warning("The remote value \"{}\" is not a number; using {:g}", key, PackagedValue(key));
        }
        number = PackagedValue(key);
    } else if (const auto range = _ranges.find(key);
               range != _ranges.end() && value.source == ERemoteValueSource::Remote && !range->second.Holds(*number)) {
        // Only published numbers are held to the range, and one outside it is replaced, not
        // clamped: with a range of 1 to 10 and a packaged 3, a published 50 gives 3.
        const RemoteRange& allowed = range->second;
        Log::Warning("The remote value \"{}\" must be {}from {:g} to {:g}, not {:g}; using {:g}", key,
                     allowed.isWhole ? "a whole number " : "", allowed.min, allowed.max, *number, PackagedValue(key));
        number = PackagedValue(key);
    }
    return _numberCache.emplace(key, *number).first->second;
}

} // namespace Pellory
