#include "game/services/app/remote_service.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "game/data/common/event_extension.h"
#include "game/data/config/remote_config_data.h"
#include "game/data/keys/remote_config_key.h"

namespace Pellory {
namespace {

IRemoteValues::Defaults CollectDefaults(const std::vector<RemoteConfigData>& remoteConfigDatas) {
    IRemoteValues::Defaults defaults;
    for (const RemoteConfigData& data : remoteConfigDatas) {
        for (const RemoteConfigItem& item : data.RemoteConfigItem()) {
            if (!defaults.emplace(item.Key(), item.Value()).second) {
                throw DataError(fmt::format("The remote default \"{}\" is given twice", item.Key()));
            }
        }
    }
    return defaults;
}

/// Values that the rules divide by, multiply a time or an income by, or take as a length of time. At zero or below, an
/// order or a visit would never end, a gift or a coin pack would be worth nothing, or the investor's boost would
/// leave the guests paying nothing.
constexpr std::array ABOVE_ZERO_KEYS{
    RemoteConfigKey::InvestorSpeedOfferWorkerMulti,
    RemoteConfigKey::InvestorSpeedOfferCustomerSMulti,
    RemoteConfigKey::InvestorSpeedOfferFoodmakerMulti,
    RemoteConfigKey::InvestorSpeedOfferTime,
    RemoteConfigKey::InvestorIncomeOfferEffect,
    RemoteConfigKey::InvestorIncomeOfferTime,
    RemoteConfigKey::InvestorCoinOfferMulti,
    RemoteConfigKey::InvestorVisibleInterval,
    RemoteConfigKey::InvestorShowInterval,
    RemoteConfigKey::PowerUp2xTime,
    RemoteConfigKey::CoinTimeWrapFactor,
    RemoteConfigKey::PersecIncomeFactor,
};

bool MustBeAboveZero(std::string_view key) {
    return std::ranges::find(ABOVE_ZERO_KEYS, key) != ABOVE_ZERO_KEYS.end();
}

template <class T>
T Saturate(double value) {
    return static_cast<T>(std::clamp<double>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

} // namespace

Task<> RemoteService::SetupRemoteConfig(std::vector<RemoteConfigData> remoteConfigDatas) {
    _defaults = CollectDefaults(remoteConfigDatas);
    try {
        const Task<> installed = _values.SetDefaults(_defaults);
        co_await installed;
    } catch (const std::exception& error) {
        Log::Error("Error in the remote configuration: {}", error.what());
        co_return;
    }
    ClearNumberCaches();
    FetchThenListen();
}

float RemoteService::GetFloatValue(std::string_view key) {
    return ReadAs<float>(_floatCache, key, "");
}

int RemoteService::GetIntValue(std::string_view key) {
    // Read as a whole number, 0.5 is 0: the check below is made on what the caller receives.
    return ReadAs<int>(_intCache, key, "a whole number ");
}

template <class T>
T RemoteService::ReadAs(TextMap<T>& cache, std::string_view key, std::string_view kind) {
    if (const auto cached = cache.find(key); cached != cache.end()) {
        return cached->second;
    }
    const double number = GetNumber(key);
    T value = Saturate<T>(number);
    // Zero would stop the staff or give things away, so a slip of the pen falls back on the packaged value. The
    // value is cached, so this is said once for each value published.
    if (value <= 0 && MustBeAboveZero(key)) {
        const double fallback = PackagedValue(key);
        Log::Warning("The remote value \"{}\" must be {}above zero, not {:g}; using {:g}", key, kind, number, fallback);
        value = Saturate<T>(fallback);
    }
    return cache.emplace(key, value).first->second;
}

bool RemoteService::GetBoolValue(std::string_view key) {
    return GetIntValue(key) > 0;
}

std::string RemoteService::GetStringRemoteValue(std::string_view key) {
    RemoteValue value = _values.GetValue(key);
    return value.source == ERemoteValueSource::Remote ? std::move(value.text) : std::string();
}

std::string RemoteService::GetJsonValue(std::string_view key) {
    if (const auto cached = _stringCache.find(key); cached != _stringCache.end()) {
        return cached->second;
    }
    std::string text = _values.GetValue(key).text;
    if (!text.empty()) {
        _stringCache.emplace(key, text);
    }
    return text;
}

Task<> RemoteService::FetchThenListen() {
    co_await FetchAndApplyRemoteData();
    ListenToEvent<EEventType::OnApplicationStateChange>(_event, {this, &RemoteService::AppStateChange});
}

Task<> RemoteService::FetchAndApplyRemoteData() {
    if (!_engine.IsNetworkReachable() || _isFetching) {
        co_return;
    }
    _isFetching = true;
    try {
        co_await _values.Fetch();
        const bool hasChanged = co_await _values.Activate();
        if (hasChanged) {
            ClearNumberCaches();
        }
    } catch (const std::exception& error) {
        Log::Warning("The remote values stay as they were: {}", error.what());
    }
    _isFetching = false;
}

void RemoteService::ClearNumberCaches() {
    _numberCache.clear();
    _floatCache.clear();
    _intCache.clear();
}

void RemoteService::AppStateChange(bool isFocused) {
    if (isFocused) {
        FetchAndApplyRemoteData();
    }
}

double RemoteService::PackagedValue(std::string_view key) const {
    const auto packaged = _defaults.find(key);
    return packaged != _defaults.end() ? packaged->second : 0.0;
}

double RemoteService::GetNumber(std::string_view key) {
    if (const auto cached = _numberCache.find(key); cached != _numberCache.end()) {
        return cached->second;
    }
    const std::string text = _values.GetValue(key).text;
    std::optional<double> number = ParseDouble(Trim(text));
    if (!number || !std::isfinite(*number)) {
        const double fallback = PackagedValue(key);
        if (!text.empty()) {
            Log::Warning("The remote value \"{}\" is not a number; using {:g}", key, fallback);
        }
        number = fallback;
    }
    return _numberCache.emplace(key, *number).first->second;
}

} // namespace Pellory
