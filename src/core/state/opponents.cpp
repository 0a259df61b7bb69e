/*
 * Finds a battle's opponent and gathers what its screens show: the rewards and the translated
 * challenges.
 */
#include "core/state/opponents.h"

#include "core/helpers/rules.h"
#include "core/helpers/text.h"
#include "core/state/resource_consts.h"
#include "core/translation/translate.h"
#include "model/rules/helpers.h"

namespace game {

Shared<Player> GetStoryModePlayer(const std::string& levelId, int32_t playerLevel) {
    const auto parts = Split(levelId, '-');
    // Just these hunts add a level suffix: "100-1-5" gets one, while "100-3-7", "100-4-2" and
    // "2-5" are looked up as they stand.
    const bool isDailyHunt = parts.size() > 1 && parts[0] == "100" && parts[1] != "3" && parts[1] != "4";
    return ResourceConsts::FindOpponent(isDailyHunt ? levelId + Helpers::GetHuntScalingSuffix(playerLevel) : levelId);
}

List<Shared<Reward>> RewardsOf(const Player& opponent) {
    if (!opponent.PlayerId.starts_with("100-4-")) return opponent.RewardPool;
    return ShowBookRewards(DateTime::Now().DayOfWeek(), opponent.PlayerId);
}

std::string ChallengesOf(std::string_view battleKey) {
    std::string text;
    for (const std::string& line : Split(Helpers::GetBattleChallenges(battleKey), '\n')) {
        // A line that held just the heading is empty by now, so it leaves no blank line in the
        // result.
        const std::string challenge{Trim(ReplaceAll(line, "Challenges:", ""))};
        if (!challenge.empty()) text += (text.empty() ? "" : "\n") + Translate::String(challenge);
    }
    return text;
}

}  // namespace game
