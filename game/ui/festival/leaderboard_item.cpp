/*
 * Fills one leaderboard row from a player's board entry. Configure finds the row's parts and
 * Initialize gets the sprite database and the leaderboard service; SetUI uses both without checks,
 * so it must run after them. A SetUI call writes every part the row controls, so nothing of an
 * earlier player stays behind when a row is filled again.
 */
#include "game/ui/festival/leaderboard_item.h"

#include "engine/ui/rect_transform.h"
#include "game/data/common/string_extension.h"
#include "game/data/keys/sprite_collection_key.h"
#include "game/services/abstraction/i_leaderboard_service.h"

namespace Pellory {
namespace {

using namespace SpriteCollectionKey;
using StringExtension::ToCachNumberString;

constexpr float SMALL_RECT_HEIGHT = 100.0f;
constexpr float LARGE_RECT_HEIGHT = 150.0f;

struct PlaceLook {
    std::string_view cup;
    std::string_view background;
};

// Indexed by zero-based rank, so the order gold, silver, bronze must stay as it is.
constexpr PlaceLook PODIUM[] = {
    {GoldenCupSpriteInLeaderboard, GoldenSpriteInLeaderboard},
    {SilverCupSpriteInLeaderboard, SilverSpriteInLeaderboard},
    {BronzeCupSpriteInLeaderboard, BronzeSpriteInLeaderboard},
};
constexpr PlaceLook NOT_TOP{NotTopCupSpriteInLeaderboard, NotTopSpriteInLeaderboard};

} // namespace

void LeaderboardItem::Configure(const JsonView&) {
    _itemBackgroundImage = Part<Image>();
    _cupImage = Part<Image>("score/icon");
    _rankText = Part<Label>("rank");
    _nameText = Part<Label>("playerName");
    _scoreText = Part<Label>("score/label");
    _rewardHolder = Part("reward");
    _gemsRewardText = Part<Label>("reward/label");
}

void LeaderboardItem::Initialize(IServiceProvider& serviceProvider) {
    serviceProvider.SetProperties(_spriteDatabase, _leaderboardService);
}

void LeaderboardItem::SetUI(const IPlayerBoardItem& playerBoardItem, bool showReward, bool isMe) {
    RectTransform::Of(Object()).SetHeight(showReward ? LARGE_RECT_HEIGHT : SMALL_RECT_HEIGHT);
    _rewardHolder->SetActive(showReward);
    _nameText->SetText(playerBoardItem.Name());
    _scoreText->SetText(ToCachNumberString(playerBoardItem.Score()));
    // Rank() counts from zero and the label from one: rank 0 reads as 1.
    _rankText->SetText(ToCachNumberString(playerBoardItem.Rank() + 1));

    // The unsigned cast lets one comparison reject both ends: rank 2 takes the bronze look, rank 3
    // falls to NOT_TOP, and a negative rank becomes a huge number that does too.
    const auto place = static_cast<std::size_t>(playerBoardItem.Rank());
    const bool isOnPodium = place < std::size(PODIUM);
    const PlaceLook& look = isOnPodium ? PODIUM[place] : NOT_TOP;
    _cupImage->SetSprite(_spriteDatabase->GetPersistSprite(look.cup));
    // The player's own row swaps only the background; its cup still follows the rank.
    _itemBackgroundImage->SetSprite(_spriteDatabase->GetPersistSprite(isMe ? MyLeaderboardItem : look.background));
    // Below the podium the amount comes from the service and not from this entry's rank.
    _gemsRewardText->SetText(ToCachNumberString(isOnPodium ? _leaderboardService->FirstThreeRewards()[place]
                                                           : _leaderboardService->CurrentRankReward()));
}

} // namespace Pellory
