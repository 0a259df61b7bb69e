#pragma once

#include <cstdint>

#include "model/records/equipment.h"

namespace model {

/// One row of the table of main stats.
struct StatDistributorObject {
    EquipType Type;
    int32_t Weight;
    EquipStat StatType;
    int32_t Value;
};

/// Makes the stats of one item from the generation tables. Every stat it returns is new. The item must outlive it.
class EquipmentStatMaker {
public:
    explicit EquipmentStatMaker(const Equipment& item) : _item(item) {}

    /// Throws std::out_of_range when the item's type cannot have its MainStatType.
    Shared<Stat> MainStat() const;
    /// The table's entries for the item's type and MainStatType, unrolled: one, or none.
    List<Shared<Stat>> GetAllMainStats() const;
    /// A kind that the item lacks among its random stats. Throws std::out_of_range when it has all seven.
    Shared<Stat> RandomStat() const;
    /// Resets a main or random stat to the table's value. Throws std::out_of_range when the table has none.
    void Collate(Stat& stat) const;

    static Shared<Stat> GetRandomSetBonus();
    /// Null for a kind without a set.
    static Shared<Stat> GetSetBonus(EquipStat stat);
    /// Null for an item outside the special sets.
    static Shared<Stat> GetSpecialBonus(int32_t identifier);
    static int32_t GetRandomStat(int32_t start, int32_t end);
    /// What one upgrade step adds to a random stat.
    static int32_t IncrementRandomStat(EquipStat stat);

private:
    const Equipment& _item;
};

}  // namespace model
