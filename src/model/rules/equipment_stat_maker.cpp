/*
 * Builds an item's stats from constant tables. Main and random stats begin as an Unrolled stat
 * whose Min and Max both hold the table's value, and Rolled then fills in StatData. Set and
 * special bonuses skip that path and are made in one step without a range. The item is only read,
 * so attaching a returned stat to it is left to the caller, while Collate writes straight into the
 * stat it is given.
 */
#include "model/rules/equipment_stat_maker.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "model/values/strong_random.h"

namespace model {
namespace {

using enum EquipStat;
using enum EquipType;

// clang-format off
constexpr StatDistributorObject MainStats[] = {
    {Weapon,  50, Attack, 12},     {Weapon,  50, MagicAttack, 12},
    {Offhand, 50, Attack, 5},      {Offhand, 50, MagicAttack, 5},  {Offhand, 50, Crit, 3}, {Offhand, 50, CritDmg, 5},
    {Gloves,  25, Attack, 4},      {Gloves,  25, Defense, 6},      {Gloves,  25, Crit, 4},
    {Boots,   50, MagicAttack, 4}, {Boots,   50, MagicDefense, 6}, {Boots,   50, CritDmg, 5},
    {Helm,    50, Defense, 5},     {Helm,    50, MagicDefense, 5}, {Helm,    50, Health, 5},
    {Armor,   50, Health, 8},      {Armor,   50, Defense, 8},      {Armor,   50, MagicDefense, 8},
};
// clang-format on

/// A kind of random stat, and what one upgrade step adds to it.
struct RandomKind {
    EquipStat StatType;
    int32_t Increment;
};

// One value serves all random kinds, both for a new stat and for a reset by Collate; the kinds
// differ only in their increment.
constexpr int32_t RandomValue = 4;
constexpr RandomKind RandomKinds[] = {
    {Attack, 2}, {Crit, 2}, {CritDmg, 3}, {Defense, 2}, {Health, 3}, {MagicAttack, 2}, {MagicDefense, 2},
};

/// The bonus of a set or of a special set.
struct Bonus {
    EquipStat StatType;
    const char* Title;
};

constexpr Bonus SetBonuses[] = {
    {Attack, "Set of Greatness"}, {MagicAttack, "Set of Power"},
    {Defense, "Set of Strength"}, {MagicDefense, "Set of Intelligence"},
    {Crit, "Set of Dexterity"},   {CritDmg, "Set of Destruction"},
    {Health, "Set of Life"},
};

// The special sets follow each other in the equipment table.
constexpr int32_t FirstSpecialItem = 109;
// With five sets, the special items cover the identifiers 109 to 198. Another set needs a new row
// at the end of SpecialBonuses, since the row's position decides its identifiers.
constexpr int32_t ItemsInSpecialSet = 18;
constexpr Bonus SpecialBonuses[] = {
    {Kvasir, "Kvasir's Breath"}, {Korel, "Korel's Speed"},    {Vorash, "Vorash's Vengence"},
    {Tanath, "Tanath's Rage"},   {Athosia, "Athosia's Gift"},
};

// Accepts a table of any row type that has a StatType, and gives its first matching row or null.
template <class Entry, size_t Size>
const Entry* EntryOf(const Entry (&table)[Size], EquipStat kind) {
    const Entry* found = std::ranges::find(table, kind, &Entry::StatType);
    return found == std::end(table) ? nullptr : found;
}

// Both keys are needed because one kind has different values by item type: Attack is 12 on a
// weapon, 5 on an offhand and 4 on gloves.
const StatDistributorObject* MainEntry(EquipType type, EquipStat kind) {
    for (const auto& entry : MainStats)
        if (entry.Type == type && entry.StatType == kind) return &entry;
    return nullptr;
}

// Being noreturn, it lets callers use the looked-up entry right after their check.
[[noreturn]] void ThrowNotAllowed(EquipType type, EquipStatSlot slot, EquipStat kind) {
    throw std::out_of_range(
        fmt::format("An item of type {} cannot have the {} stat {}", EnumName(type), EnumName(slot), EnumName(kind)));
}

Shared<Stat> Unrolled(EquipStat kind, EquipStatSlot slot, int32_t value) {
    return Make<Stat>(Stat{.StatType = kind, .Slot = slot, .Min = value, .Max = value});
}

// Changes the stat in place and returns the same pointer, so it must be given one that nobody else
// holds yet.
Shared<Stat> Rolled(Shared<Stat> stat) {
    stat->StatData = EquipmentStatMaker::GetRandomStat(stat->Min, stat->Max);
    return stat;
}

}  // namespace

Shared<Stat> EquipmentStatMaker::MainStat() const {
    const auto stats = GetAllMainStats();
    // Happens for a weapon whose MainStatType is Health, for example, as weapons have rows for
    // Attack and MagicAttack only.
    if (stats.empty()) ThrowNotAllowed(_item.Type, EquipStatSlot::Main, _item.MainStatType);
    return Rolled(stats.front());
}

List<Shared<Stat>> EquipmentStatMaker::GetAllMainStats() const {
    auto stats = List<Shared<Stat>>::Empty();
    if (const auto* entry = MainEntry(_item.Type, _item.MainStatType))
        stats.Add(Unrolled(entry->StatType, EquipStatSlot::Main, entry->Value));
    return stats;
}

Shared<Stat> EquipmentStatMaker::RandomStat() const {
    List<Shared<Stat>> open;
    for (const RandomKind& kind : RandomKinds) {
        // A complete stat is made for each kind because the duplicate test is a method of Stat.
        const auto stat = Unrolled(kind.StatType, EquipStatSlot::Random, RandomValue);
        if (!stat->IsSame(_item.BaseStats)) open.Add(stat);
    }
    // Without this check the draw below would have no valid index to return.
    if (open.empty()) throw std::out_of_range("The item already has every kind of random stat");
    return Rolled(open[StrongRandom::Next(0, open.Count())]);
}

// Set and special bonuses pass through untouched. For the other two slots only StatData is
// overwritten, so upgrades added to it are lost, while Min and Max stay as they were.
void EquipmentStatMaker::Collate(Stat& stat) const {
    if (stat.Slot == EquipStatSlot::Main) {
        const auto* entry = MainEntry(_item.Type, stat.StatType);
        if (!entry) ThrowNotAllowed(_item.Type, stat.Slot, stat.StatType);
        stat.StatData = entry->Value;
    } else if (stat.Slot == EquipStatSlot::Random) {
        if (!EntryOf(RandomKinds, stat.StatType)) ThrowNotAllowed(_item.Type, stat.Slot, stat.StatType);
        stat.StatData = RandomValue;
    }
}

Shared<Stat> EquipmentStatMaker::GetRandomSetBonus() {
    return GetSetBonus(SetBonuses[StrongRandom::Next(0, std::ssize(SetBonuses))].StatType);
}

Shared<Stat> EquipmentStatMaker::GetSetBonus(EquipStat stat) {
    const Bonus* bonus = EntryOf(SetBonuses, stat);
    if (!bonus) return nullptr;
    // Set bonuses differ only in kind and title; each is 15 percent with a requirement of 2.
    return Make<Stat>(Stat{.StatType = stat,
                           .StatData = 15,
                           .Percent = true,
                           .Slot = EquipStatSlot::Set,
                           .SetBonusTitle = bonus->Title,
                           .SetBonusRequirement = 2});
}

Shared<Stat> EquipmentStatMaker::GetSpecialBonus(int32_t identifier) {
    if (identifier < FirstSpecialItem) return nullptr;
    // Identifier 130 gives 21 / 18 = 1, the Korel row; 199 gives 90 / 18 = 5, one past the last
    // row, and so null.
    const int32_t set = (identifier - FirstSpecialItem) / ItemsInSpecialSet;
    if (set >= std::ssize(SpecialBonuses)) return nullptr;
    const auto& [kind, title] = SpecialBonuses[set];
    return Make<Stat>(Stat{.StatType = kind, .Percent = true, .Slot = EquipStatSlot::Special, .SetBonusTitle = title});
}

int32_t EquipmentStatMaker::GetRandomStat(int32_t start, int32_t end) {
    return StrongRandom::Next(start, end);
}

int32_t EquipmentStatMaker::IncrementRandomStat(EquipStat stat) {
    const RandomKind* kind = EntryOf(RandomKinds, stat);
    // A kind that cannot be a random stat, such as Korel, gains nothing.
    return kind ? kind->Increment : 0;
}

}  // namespace model
