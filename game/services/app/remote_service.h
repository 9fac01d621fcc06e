#pragma once

#include "engine/base/text.h"
#include "framework/core/event/i_event.h"
#include "framework/core/injection/needs.h"
#include "game/data/config/remote_config_data.h"
#include "game/services/abstraction/i_remote_service.h"
#include "platform/ports/i_remote_values.h"

namespace Orvane {
class Engine;
}

namespace Pellory {

/// Fetches the published values at start-up and on each return to the game, and caches what is read.
class RemoteService final : public IRemoteService, public Trackable {
public:
    using Dependencies = Needs<Engine&, IEvent&, IRemoteValues&>;

    RemoteService(Engine& engine, IEvent& event, IRemoteValues& values)
        : _engine(engine), _event(event), _values(values) {}

    Task<> SetupRemoteConfig(std::vector<RemoteConfigData> remoteConfigDatas) override;
    float GetFloatValue(std::string_view key) override;
    int GetIntValue(std::string_view key) override;
    bool GetBoolValue(std::string_view key) override;
    float GetHighestValue(std::string_view key) override;
    std::string GetStringRemoteValue(std::string_view key) override;
    std::string GetJsonValue(std::string_view key) override;

private:
    Task<> FetchThenListen();
    Task<> FetchAndApplyRemoteData();
    void AppStateChange(bool isFocused);
    /// Forgets the numbers read from the values before, and says so.
    void Publish();
    /// The number in the caller's type, cached.
    template <class T>
    T ReadAs(TextMap<T>& cache, std::string_view key);
    /// The published number, or the packaged one when what was published is no finite number or is out of the range
    /// declared beside the packaged one.
    double GetNumber(std::string_view key);
    double PackagedValue(std::string_view key) const;

    Engine& _engine;
    IEvent& _event;
    IRemoteValues& _values;
    IRemoteValues::Defaults _defaults;
    TextMap<RemoteRange> _ranges;
    bool _isFetching = false;
    TextMap<double> _numberCache;
    TextMap<float> _floatCache;
    TextMap<int> _intCache;
    TextMap<std::string> _stringCache;
};

} // namespace Pellory
