#pragma once

#include "engine/scene/behaviour.h"
#include "framework/presentation/localize/i_localize.h"
#include "game/pellory.h"

namespace Orvane {
class Image;
class Label;
} // namespace Orvane

namespace Pellory {

/// The splash. Its bar fills to a random mark, waits there for the first restaurant, fills up and removes the splash.
class FirstLoading final : public Behaviour {
public:
    /// Stands for the number in the "Percent" term, which puts the sign where the language does.
    static constexpr std::string_view PERCENT_VALUE = "{Value}";
    static constexpr std::string_view PERCENT_FORMAT = "00";

    void Initialization(ILocalize& localize, Action<> onDone);
    void LoadLevelDone();
    bool IsLevelLoad() const { return _targetValue == FULL; }

private:
    static constexpr int FULL = 100;
    static constexpr int FINISHED = -1;

    void Configure(const JsonView& settings) override;
    void Awake() override;
    void Update() override;
    Routine Finish();

    Label* _loadingPercent = nullptr;
    Image* _loadingBar = nullptr;
    Label* _loadingLabel = nullptr;
    /// Empty until the language is known: the number shows only in the words of the language.
    std::string _percentText;
    int _targetValue = 15;
    float _currentValue = 0.0f;
    Action<> _onLoadingDone;
};

} // namespace Pellory
