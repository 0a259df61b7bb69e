#pragma once

#include "core/prelude.h"

namespace game {

/// The opponent that a battle key stands for, or null. The daily hunts have one for each band of player levels.
Shared<Player> GetStoryModePlayer(const std::string& levelId, int32_t playerLevel);

/// What beating the opponent can give: for a book hunt, today's books.
List<Shared<Reward>> RewardsOf(const Player& opponent);

/// The battle's challenges without their heading, one a line, in the player's language.
std::string ChallengesOf(std::string_view battleKey);

}  // namespace game
