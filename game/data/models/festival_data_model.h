#pragma once

#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "game/data/common/e_festival_state.h"
#include "game/data/festival/festival_reward_data.h"
#include "game/data/models/save_model.h"

namespace Pellory {

/// The festival that is announced or running.
class FestivalDataModel final : public SaveModel {
public:
    static constexpr std::string_view FILE_NAME = "Festival.bin";

    std::string_view ModelName() const override { return FILE_NAME; }

    const std::string& Id() const { return _id; }
    void SetId(const std::string& value) { Assign(_id, value); }
    const std::string& Name() const { return _name; }
    void SetName(const std::string& value) { Assign(_name, value); }
    float DataVersion() const { return _dataVersion; }
    void SetDataVersion(float value) { Assign(_dataVersion, value); }
    DateTime StartDate() const { return _startDate; }
    void SetStartDate(DateTime value) { Assign(_startDate, value); }
    DateTime EndDate() const { return _endDate; }
    void SetEndDate(DateTime value) { Assign(_endDate, value); }
    DateTime ResultDate() const { return _resultDate; }
    void SetResultDate(DateTime value) { Assign(_resultDate, value); }
    const std::string& HeaderBundleName() const { return _headBundleName; }
    void SetHeaderBundleName(const std::string& value) { Assign(_headBundleName, value); }
    const std::string& BodyBundleName() const { return _bodyBundleName; }
    void SetBodyBundleName(const std::string& value) { Assign(_bodyBundleName, value); }
    const std::string& TotalGemPrize() const { return _gemPrize; }
    void SetTotalGemPrize(const std::string& value) { Assign(_gemPrize, value); }
    const std::string& LeaderboardId() const { return _leaderboardId; }
    void SetLeaderboardId(const std::string& value) { Assign(_leaderboardId, value); }
    const std::optional<FestivalRewardData>& RewardData() const { return _rewardData; }
    void SetRewardData(const std::optional<FestivalRewardData>& value) { Assign(_rewardData, value); }
    EFestivalState LastFestivalState() const { return _state; }
    void SetLastFestivalState(EFestivalState value) { Assign(_state, value); }
    const std::string& HeroName() const { return _heroName; }
    void SetHeroName(const std::string& value) { Assign(_heroName, value); }
    const std::string& HeroEffect() const { return _heroEffect; }
    void SetHeroEffect(const std::string& value) { Assign(_heroEffect, value); }

    /// Leaves a festival that never starts and has long ended. The result date stays, for its countdown.
    void ClearData() override {
        _id = _name = _headBundleName = _bodyBundleName = _gemPrize = _leaderboardId = std::string();
        _startDate = DateTime::MaxValue();
        _endDate = DateTime::MinValue();
        _rewardData.reset();
        _state = EFestivalState::None;
        SetAsChange();
    }

    void Fields(Archive& archive) override {
        archive("_id", _id);
        archive("_name", _name);
        archive("_dataVersion", _dataVersion);
        archive("_startDate", _startDate);
        archive("_endDate", _endDate);
        archive("_resultDate", _resultDate);
        archive("_headBundleName", _headBundleName);
        archive("_bodyBundleName", _bodyBundleName);
        archive("_gemPrize", _gemPrize);
        archive("_leaderboardId", _leaderboardId);
        archive("_rewardData", _rewardData);
        archive("_state", _state);
        archive("_heroName", _heroName);
        archive("_heroEffect", _heroEffect);
    }

private:
    std::string _id;
    std::string _name;
    float _dataVersion = 0;
    DateTime _startDate;
    DateTime _endDate;
    DateTime _resultDate;
    std::string _headBundleName;
    std::string _bodyBundleName;
    std::string _gemPrize;
    std::string _leaderboardId;
    std::optional<FestivalRewardData> _rewardData;
    EFestivalState _state = EFestivalState::None;
    std::string _heroName;
    std::string _heroEffect;
};

} // namespace Pellory
