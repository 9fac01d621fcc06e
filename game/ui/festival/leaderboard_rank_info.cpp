/*
 * Fills the header of one range of ranks from two services that are passed in on each call and not
 * kept. SetUI first settles the text of the range, then the reward, and shows or hides the lines
 * to match. Configure must have found the parts before that.
 */
#include "game/ui/festival/leaderboard_rank_info.h"

#include <fmt/core.h>

#include "game/data/common/string_extension.h"
#include "game/data/common/ui_extension.h"
#include "game/services/abstraction/i_festival_service.h"
#include "game/services/abstraction/i_user_interface_service.h"

namespace Pellory {
namespace {

constexpr int RANK_ABOVE_REWARD_POS_Y = 30;

} // namespace

void LeaderboardRankInfo::Configure(const JsonView&) {
    _rankLine = Part("rankLine");
    _rewardLine = Part("rewardLine");
    _unranked = Part("unranked");
    _rankText = Part<Label>("rankLine/range");
    _rewardText = Part<Label>("rewardLine/label");
}

void LeaderboardRankInfo::SetUI(const IFestivalService& festivalService,
                                const IUserInterfaceService& userInterfaceService, int rankIndex, bool holdsPlayer) {
    const std::string festivalId = festivalService.FestivalId();
    const auto ranges = festivalService.GetFestivalRankRanges(festivalId);
    // An empty string here means that the index has no range of its own.
    std::string range = userInterfaceService.GetUserRankRange(rankIndex, ranges);
    // Others past the prizes are only counted; the encouragement is for the player.
    if (range.empty() && !holdsPlayer && !ranges.empty()) {
        // With a last range that ends at 100 this gives "101+".
        range = fmt::format("{}+", ranges.back().Max() + 1);
    }
    _rankText->SetText(range);
    // Exactly one of the two is visible, decided by the final text and not by the index.
    _rankLine->SetActive(!range.empty());
    _unranked->SetActive(range.empty());

    const int reward = festivalService.GetRewardBaseOnRank(festivalId, rankIndex);
    _rewardText->SetText(StringExtension::ToCachNumberString(reward));
    _rewardLine->SetActive(reward > 0);
    // Both cases are written, so a header that is filled again without a reward drops back from 30
    // to 0.
    RectTransformExtension::ChangeYPosition(RectTransform::Of(*_rankLine), reward > 0 ? RANK_ABOVE_REWARD_POS_Y : 0);
}

} // namespace Pellory
