#pragma once

#include <cstdint>

#include "model/json/fields.h"

namespace model {

/// A kind of stat. The last five are the bonuses of the special sets.
FLAGS_ENUM(EquipStat, Health = 1, Attack = 2, MagicAttack = 4, Defense = 8, MagicDefense = 16, Crit = 32, CritDmg = 64,
           Kvasir = 128, Korel = 256, Vorash = 512, Tanath = 1024, Athosia = 2048);
/// Where a stat sits on an item.
NAMED_ENUM(EquipStatSlot, Main, Random, Special, Set);

/// One stat or bonus of an item.
struct Stat {
    EquipStat StatType{};
    int32_t StatData = 0;  // points for Crit and CritDmg, otherwise a percent
    bool Negative = false;
    bool Percent = false;
    EquipStatSlot Slot = EquipStatSlot::Main;
    bool Active = false;  // a set or special bonus that is in force on the item's wearer
    String SetBonusTitle;
    int32_t SetBonusRequirement = 0;
    int32_t Min = 0;
    int32_t Max = 0;
    bool IsReforgeLocked = false;

    FIELDS(StatType, StatData, Negative, Percent, Slot, Active, SetBonusTitle, SetBonusRequirement, Min, Max,
           IsReforgeLocked)

    /// The same kind in the same slot, whatever the value.
    bool IsSame(const Stat& other) const;
    bool IsSame(const List<Shared<Stat>>& others) const;
};

}  // namespace model
