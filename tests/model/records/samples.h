#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <initializer_list>

#include "model/records/equipment.h"
#include "model/rules/equipment_stat_maker.h"
#include "model/values/strong_random.h"

namespace model {

/// Answers the random draws with a fixed list, all of which must be asked for and must lie in the range asked for.
class ScriptedRolls {
public:
    ScriptedRolls(std::initializer_list<int32_t> rolls) : _rolls(rolls) {}
    ~ScriptedRolls() { EXPECT_TRUE(_rolls.empty()) << "a roll was never asked for"; }

private:
    int32_t Next(int32_t lower, int32_t upper) {
        if (_rolls.empty()) {
            ADD_FAILURE() << "an unexpected roll";
            return lower;
        }
        const int32_t roll = _rolls.front();
        _rolls.pop_front();
        EXPECT_TRUE(roll >= lower && roll < upper) << roll << " is outside " << lower << " to " << upper;
        return roll;
    }

    std::deque<int32_t> _rolls;
    ScopedRandom _source{[this](int32_t lower, int32_t upper) { return Next(lower, upper); }};
};

/// A white item of tier 0 with the given stats, as a server would have rolled it.
inline Shared<Equipment> SampleItem(EquipType type, EquipStat main, EquipStat set,
                                    std::initializer_list<EquipStat> randoms = {}) {
    auto item = Make<Equipment>();
    item->Type = type;
    item->MainStatType = main;
    item->BaseStats = {EquipmentStatMaker(*item).MainStat(), EquipmentStatMaker::GetSetBonus(set)};
    for (const EquipStat kind : randoms)
        item->BaseStats.Add(Make<Stat>(Stat{.StatType = kind, .StatData = 4, .Slot = EquipStatSlot::Random}));
    return item;
}

}  // namespace model
