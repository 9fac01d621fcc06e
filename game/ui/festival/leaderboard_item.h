/*
 * Holds what one leaderboard row needs to show a player: two services and the parts of its scene
 * object. The pointers start as null and are never deleted here; Configure fills the parts and
 * Initialize the services, and SetUI relies on both.
 */
#pragma once

#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/pool/i_initializable.h"
#include "framework/core/resource/i_sprite_database.h"
#include "game/data/festival/player_board_data.h"

namespace Pellory {

class ILeaderboardService;

/// One player's row of the leaderboard.
class LeaderboardItem final : public Behaviour, public IInitializable {
public:
    static constexpr std::string_view POOL_NAME = "LeaderboardItem";

    void Initialize(IServiceProvider& serviceProvider) override;
    // The reward flag also picks the row's height, so rows with and without rewards differ in
    // size.
    void SetUI(const IPlayerBoardItem& playerBoardItem, bool showReward, bool isMe);

private:
    void Configure(const JsonView& settings) override;

    ISpriteDatabase* _spriteDatabase = nullptr;
    ILeaderboardService* _leaderboardService = nullptr;

    Image* _itemBackgroundImage = nullptr;
    Image* _cupImage = nullptr;
    Label* _rankText = nullptr;
    Label* _nameText = nullptr;
    Label* _scoreText = nullptr;
    Label* _gemsRewardText = nullptr;
    SceneObject* _rewardHolder = nullptr;
};

} // namespace Pellory
