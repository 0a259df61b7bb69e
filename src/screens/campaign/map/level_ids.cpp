/*
 * Builds and takes apart the text ids of levels, finds the book hunt's days by name, and looks up
 * wins by id.
 */
#include "screens/campaign/map/level_ids.h"

namespace game {

std::string WithDifficulty(std::string_view plainId, Difficulty difficulty) {
    // In the order of Difficulty; a value without a suffix here makes the lookup throw.
    constexpr std::array suffixes{"", "-h", "-nm"};
    return std::string(plainId) + suffixes.at(static_cast<size_t>(difficulty));
}

bool IsDone(const Player& player, std::string_view levelId) {
    return player.StoryModeCounter.Contains(levelId);
}

int BookHuntTier(std::string_view levelId) {
    constexpr std::string_view prefix = "100-4-";
    // 100-4-3 gives 3, while 100-4-5, 100-4-12 and 100-4 give 0.
    if (!levelId.starts_with(prefix) || levelId.size() != prefix.size() + 1) return 0;
    const int tier = levelId.back() - '0';
    return tier >= 1 && tier <= 4 ? tier : 0;
}

std::optional<int> WeekdayOf(std::string_view name) {
    for (int day = 0; day < std::ssize(BookHuntDays); ++day) {
        if (name == BookHuntDays.at(day).Name) return day;
    }
    return std::nullopt;
}

}  // namespace game
