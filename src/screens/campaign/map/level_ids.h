#pragma once

#include "core/prelude.h"

namespace game {

inline constexpr const char* VoidTower = "100-3";
inline constexpr const char* ArenaLevel = "200-1";
inline constexpr const char* WorldBossLevel = "999-1";

enum class Difficulty { Normal, Hard, Nightmare };

/// The id of an area on that difficulty: "3-7", "3-7-h" or "3-7-nm".
std::string WithDifficulty(std::string_view plainId, Difficulty difficulty);

/// Whether the player has ever won the level.
bool IsDone(const Player& player, std::string_view levelId);

/// 1 (Easy) to 4 (Nightmare) for a book hunt, and 0 for any other level.
int BookHuntTier(std::string_view levelId);

/// One weekday of the book hunt.
struct BookHuntDay {
    const char* Name;
    /// The area whose picture stands for the day.
    const char* Area;
    const char* LockMessage;
};

/// From Sunday.
inline constexpr std::array<BookHuntDay, 7> BookHuntDays{{
    {"Sunday", "4-4", "Unlocks on Sunday"},
    {"Monday", "5-2", "Unlocks on Monday"},
    {"Tuesday", "2-6", "Unlocks on Tuesday"},
    {"Wednesday", "4-3", "Unlocks on Wednesday"},
    {"Thursday", "3-5", "Unlocks on Thursday"},
    {"Friday", "1-13", "Unlocks on Friday"},
    {"Saturday", "5-3", "Unlocks on Saturday"},
}};

/// The place of an English weekday name in `BookHuntDays`.
std::optional<int> WeekdayOf(std::string_view name);

}  // namespace game
