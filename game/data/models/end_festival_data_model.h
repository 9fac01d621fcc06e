#pragma once

#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "game/data/festival/festival_reward_data.h"
#include "game/data/models/save_model.h"

namespace Pellory {

/// The festival that has ended, held while its id is not empty so that its prizes can be claimed.
class EndFestivalDataModel final : public SaveModel {
public:
    static constexpr std::string_view FILE_NAME = "EFDM.bin";

    std::string_view ModelName() const override { return FILE_NAME; }
    void Initialization() override { SetResultDate(DateTime::MinValue()); }

    const std::string& Id() const { return _id; }
    void SetId(const std::string& value) { Assign(_id, value); }
    const std::string& Name() const { return _name; }
    void SetName(const std::string& value) { Assign(_name, value); }
    DateTime ResultDate() const { return _resultDate; }
    void SetResultDate(DateTime value) { Assign(_resultDate, value); }
    const std::string& TotalGemPrize() const { return _gemPrize; }
    void SetTotalGemPrize(const std::string& value) { Assign(_gemPrize, value); }
    int RewardCount() const { return _rewardCount; }
    void SetRewardCount(int value) { Assign(_rewardCount, value); }
    const std::string& HeaderBundleName() const { return _headBundleName; }
    void SetHeaderBundleName(const std::string& value) { Assign(_headBundleName, value); }
    const std::optional<FestivalRewardData>& RewardData() const { return _rewardData; }
    void SetRewardData(const std::optional<FestivalRewardData>& value) { Assign(_rewardData, value); }
    const std::string& LeaderboardId() const { return _leaderboardId; }
    void SetLeaderboardId(const std::string& value) { Assign(_leaderboardId, value); }
    const std::string& BodyBundleName() const { return _bodyBundleName; }
    void SetBodyBundleName(const std::string& value) { Assign(_bodyBundleName, value); }
    const std::string& HeroName() const { return _heroName; }
    void SetHeroName(const std::string& value) { Assign(_heroName, value); }
    const std::string& HeroEffect() const { return _heroEffect; }
    void SetHeroEffect(const std::string& value) { Assign(_heroEffect, value); }

    void ClearData() override {
        _id = _leaderboardId = _headBundleName = _bodyBundleName = _gemPrize = std::string();
        _resultDate = DateTime::MinValue();
        _rewardData.reset();
        SetAsChange();
    }

    void Fields(Archive& archive) override {
        archive("_id", _id);
        archive("_name", _name);
        archive("_resultDate", _resultDate);
        archive("_gemPrize", _gemPrize);
        archive("_rewardCount", _rewardCount);
        archive("_headBundleName", _headBundleName);
        archive("_rewardData", _rewardData);
        archive("_leaderboardId", _leaderboardId);
        archive("_bodyBundleName", _bodyBundleName);
        archive("_heroName", _heroName);
        archive("_heroEffect", _heroEffect);
    }

private:
    std::string _id;
    std::string _name;
    DateTime _resultDate;
    std::string _gemPrize;
    int _rewardCount = 0;
    std::string _headBundleName;
    std::optional<FestivalRewardData> _rewardData;
    std::string _leaderboardId;
    std::string _bodyBundleName;
    std::string _heroName;
    std::string _heroEffect;
};

} // namespace Pellory
