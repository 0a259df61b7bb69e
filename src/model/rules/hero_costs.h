#pragma once

#include <cstdint>

#include "model/records/basic_currency.h"
#include "model/records/forward.h"
#include "model/values/shared.h"

// What skills, gems and the inn cost: the client quotes these, and the servers charge them.

namespace model {

struct PlayerSkillTree;
struct Slot;

inline constexpr int32_t MaxSkillLevel = 5;
/// How many experience potions the larger helping is.
inline constexpr int32_t PotionsAtOnce = 10;
inline constexpr int32_t InnDonationGold = 10000;
/// The progress at which the inn's hero can be claimed.
inline constexpr int32_t InnPactProgress = 90;
inline constexpr int32_t GemSlotCount = 5;
/// Gem slot n opens at n times this player level.
inline constexpr int32_t LevelsPerGemSlot = 10;

/// The books for a hero's next skill level.
struct SkillCost {
    BasicCurrency Major, Minor;
    int32_t MajorCount, MinorCount;
};
SkillCost GetSkillCost(const Hero& hero);
/// The book of that type for leaving `level`; the small red one if there is no such book.
BasicCurrency GetSkillCurrencies(int32_t level, int32_t bookType);

/// The socket of that number, to read or assign. Throws std::out_of_range outside 1 to 5.
Shared<Slot>& GemSlot(PlayerSkillTree& tree, int32_t number);

// In gold. Each throws std::invalid_argument for a grade outside 0 to 4.

int32_t GetCostFromGrade(int32_t grade);
/// Also throws for a null slot.
int32_t GetRemovalCost(const Slot* slot);
int32_t GetGemSellPrice(int32_t grade);

}  // namespace model
