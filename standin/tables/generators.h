#pragma once

#include "standin/tables/tables.h"

namespace standin {

Tables::Table<model::Card> MakeCards();
Tables::Table<model::Hero> MakeHeroes();
Tables::Table<model::Costume> MakeCostumes();
Tables::Table<model::Equipment> MakeEquipment();
Tables::Table<model::Quest> MakeQuests();
Tables::Table<model::Quest> MakeMissions();
/// Needs the cards and heroes of `tables`.
Tables::Table<model::Player> MakeOpponents(const Tables& tables);

/// Items come in runs of this many: one run for each tier, then one for each special set.
inline constexpr int32_t ItemsInRun = 18;

}  // namespace standin
