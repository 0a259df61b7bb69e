#pragma once

#include "standin/tables/tables.h"

namespace standin {

/// The key of `DailyDungeonTracker` that counts today's victories.
inline constexpr std::string_view DailyVictoriesKey = "DailyVictories";

/// Brings the player's `CompleteQuests` and `MissionCollection` up to date with the rest of the account: adds what is
/// missing, measures progress, and deals the next set of missions once a set is claimed. Returns the quests that this
/// call completed. To start the daily quests again, remove them and clear `DailyDungeonTracker`.
Tables::Table<model::Quest> UpdateQuests(model::Player& player);

}  // namespace standin
