/*
 * Turns the rolled BaseStats of an item into its effective stats, battle power and price, and
 * changes the rolls when it is created, levelled, recoloured or reforged. GetStats first has the
 * stat maker reset BaseStats, then builds new stats and keeps them in Stats. SetBattlePower calls
 * GetStats, and GetSellPrice calls SetBattlePower through GetBattlePower, so asking for a price
 * also rewrites Stats and BattlePower. The step counters belong to the random stats by position,
 * which makes the order of BaseStats part of an item's state.
 */
#include "model/records/equipment.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "model/rows/row.h"
#include "model/rules/equipment_stat_maker.h"
#include "model/values/arithmetic.h"
#include "model/values/lookup.h"
#include "model/values/strong_random.h"

namespace model {
namespace {

static_assert(IElement<Equipment>);

constexpr int32_t OrangeTierPercent = 40;
constexpr int32_t CritLevelPercent = 10;

using StepCounter = int32_t Equipment::*;

/// The upgrade steps of the first four random stats, in the order of BaseStats.
constexpr StepCounter StepCounters[] = {&Equipment::RandomStat1Level, &Equipment::RandomStat2Level,
                                        &Equipment::RandomStat3Level, &Equipment::RandomStat4Level};

// A stat type without an entry here adds nothing to the battle power.
constexpr std::pair<EquipStat, float> PowerWeights[] = {
    {EquipStat::Health, 2},  {EquipStat::Defense, 2},        {EquipStat::MagicDefense, 2}, {EquipStat::Attack, 2.5f},
    {EquipStat::Crit, 2.5f}, {EquipStat::MagicAttack, 2.5f}, {EquipStat::CritDmg, 2.25f},
};

int32_t RaisedBy(int32_t percent, int32_t value) {
    return SaturatingAdd(value, PercentOf(percent, value));
}

int32_t MainValue(const Equipment& item, const Stat& base) {
    const int32_t perLevel = base.StatType == EquipStat::Crit ? CritLevelPercent : Equipment::LevelPercent;
    // The two raises compound: tier first, then level. A base of 100 at tier 0, not orange, gains
    // 30% and becomes 130; at level 5 a stat other than Crit then gains 5 * 8 = 40%, which gives
    // 182.
    return RaisedBy(SaturatingMultiply(perLevel, item.Level), RaisedBy(item.MagicTierPercentFormula(), base.StatData));
}

int32_t RandomValue(const Equipment& item, const Stat& base, int32_t ordinal) {
    // Only the first four random stats have a counter, so a later ordinal finds null and counts as
    // zero steps.
    const auto counter = Lookup(ordinal, StepCounters, StepCounter{});
    const int64_t steps = counter ? item.*counter : 0;
    const int32_t colorBonus = Lookup(item.Color, {0, 0, 0, 2, 4}, 0);
    // An orange stat with base 10, three steps and an increment of 2 gives 10 + 4 + 3 * 2 = 20.
    // Because steps is 64 bits wide, the sum is computed in that width before Saturate narrows it.
    return Saturate(base.StatData + colorBonus + steps * EquipmentStatMaker::IncrementRandomStat(base.StatType));
}

/// Purple and orange items of the special sets have their set's bonus.
void AddSpecialBonus(const Equipment& item, List<Shared<Stat>>& stats) {
    if (item.Color != ColorLevel::Purple && item.Color != ColorLevel::Orange) return;
    if (const auto bonus = EquipmentStatMaker::GetSpecialBonus(item.Identifier)) stats.Add(bonus);
}

}  // namespace

Shared<Equipment> Equipment::Copy(const Equipment& insert) const {
    auto item = Make<Equipment>();
    item->Identifier = Identifier;
    item->EquipName = EquipName;
    item->Tier = Tier;
    item->Type = Type;
    item->SellPrice = SellPrice;
    item->MainStatType = MainStatType;

    item->PlayerId = insert.PlayerId;
    item->ElementId = insert.ElementId;
    item->Level = insert.Level;
    item->Color = insert.Color;
    item->Locked = insert.Locked;
    item->Stats = insert.Stats;
    item->BaseStats = insert.BaseStats;
    // BattlePower, IsMock and MockStats are not taken over and keep their defaults, so a caller
    // that needs a display copy has to mark it afterwards, as GetFromCheatCode does.
    for (const auto counter : StepCounters) (*item).*counter = insert.*counter;
    return item;
}

List<Shared<Stat>> Equipment::GetStats() {
    // A linked item has its values in MockStats. Stopping here keeps Stats from being overwritten,
    // and a null Stats is what makes LinkedStats turn to MockStats.
    if (IsMock) return Stats;
    Collate();

    auto effective = List<Shared<Stat>>::Empty();
    // Counts random stats only, because RandomValue needs the position among those. In main, set,
    // random, random the stat at index 2 has ordinal 0.
    int32_t randoms = 0;
    for (const auto& base : BaseStats) {
        const auto stat = Make<Stat>();
        stat->StatType = base->StatType;
        stat->Slot = base->Slot;
        stat->Percent = base->Percent;
        stat->Negative = base->Negative;
        switch (base->Slot) {
            case EquipStatSlot::Main: stat->StatData = MainValue(*this, *base); break;
            case EquipStatSlot::Random:
                stat->StatData = RandomValue(*this, *base, randoms++);
                stat->IsReforgeLocked = base->IsReforgeLocked;
                break;
            case EquipStatSlot::Special:
            case EquipStatSlot::Set:
                stat->StatData = base->StatData;
                stat->Active = base->Active;
                stat->SetBonusRequirement = base->SetBonusRequirement;
                stat->SetBonusTitle = base->SetBonusTitle;
                break;
            // This continues the loop, not the switch, so a stat of another slot is left out of
            // the result.
            default: continue;
        }
        effective.Add(stat);
    }
    return Stats = std::move(effective);
}

List<Shared<Stat>> Equipment::GetMockStats() const {
    auto stats = EquipmentStatMaker(*this).GetAllMainStats();
    const int32_t tierShare = SaturatingMultiply(Tier, TierPercent);
    for (const auto& stat : stats) {
        stat->Min = RaisedBy(tierShare, stat->Min);
        stat->Max = RaisedBy(tierShare, stat->Max);
    }
    AddSpecialBonus(*this, stats);
    return stats;
}

void Equipment::SetBattlePower() {
    // Called for its effect: it collates BaseStats before the loop reads them. The sum uses these
    // base values, not the levelled ones in Stats.
    GetStats();
    int64_t power = 0;
    for (const auto& stat : BaseStats) {
        if (stat->Slot != EquipStatSlot::Main && stat->Slot != EquipStatSlot::Random) continue;
        for (const auto& [kind, weight] : PowerWeights)
            if (kind == stat->StatType) power += Truncate(static_cast<float>(stat->StatData) * weight);
    }
    BattlePower = Saturate(power);
}

int32_t Equipment::GetBattlePower() {
    SetBattlePower();
    return BattlePower;
}

int32_t Equipment::GetSellPrice() {
    const int64_t power = GetBattlePower();
    // With power 100, tier 1, purple (3) and level 2, grade is 6 and the price is (100 + 200) +
    // 900 * 6 = 5700. Grade is brought back to 32 bits so that the product below fits in 64.
    const int64_t grade = Saturate(int64_t{Tier} + static_cast<int32_t>(Color) + 2);
    return SaturatingAdd(Saturate(power + Level * power), Saturate((power + 800) * grade));
}

void Equipment::Collate() {
    const EquipmentStatMaker maker(*this);
    // The stats are changed in place, so an item that shares them through Copy sees the reset
    // values too.
    for (const auto& stat : BaseStats) maker.Collate(*stat);
}

int32_t Equipment::MagicTierPercentFormula() const {
    // Tier counts from 0, so the lowest tier already gives one full share: 30, or 40 for orange.
    return SaturatingMultiply(Color == ColorLevel::Orange ? OrangeTierPercent : TierPercent, SaturatingAdd(Tier, 1));
}

int32_t Equipment::Percent(int32_t data, int32_t percent) {
    return PercentOf(percent, data);
}

void Equipment::CreateEquipment() {
    if (!BaseStats.empty()) return;
    const EquipmentStatMaker maker(*this);
    BaseStats = {maker.MainStat(), EquipmentStatMaker::GetRandomSetBonus()};
    // White gets one random stat, green two, blue three, purple and orange four. UpgradeColor adds
    // one for each step up to purple and none for orange, so an upgraded item ends with as many as
    // one created in that colour.
    for (int32_t left = Lookup(Color, {1, 2, 3, 4, 4}, 0); left > 0; --left) BaseStats.Add(maker.RandomStat());
    AddSpecialBonus(*this, BaseStats);
    SetBattlePower();
}

void Equipment::UpgradeLevel() {
    const auto step = [this](StepCounter counter) { this->*counter = SaturatingAdd(this->*counter, 1); };
    Level = SaturatingAdd(Level, 1);
    // Level 15 is also a multiple of 3, so it has to be tested first. It raises all four counters,
    // while levels 3, 6, 9 and 12 each raise at most one drawn counter, and levels above 15 raise
    // none.
    if (Level == MaxLevel) {
        std::ranges::for_each(StepCounters, step);
    } else if (Level > 0 && Level < MaxLevel && Level % 3 == 0) {
        const int32_t drawn = StrongRandom::Next(0, static_cast<int32_t>(Color));
        if (const auto counter = Lookup(drawn, StepCounters, StepCounter{})) step(counter);
    }
    SetBattlePower();
}

void Equipment::UpgradeColor(ColorLevel newColor) {
    if (newColor != ColorLevel::Orange && newColor != ColorLevel::Red)
        BaseStats.Add(EquipmentStatMaker(*this).RandomStat());
    Color = newColor;
    // An item that passes through purple already holds the bonus when it turns orange, so adding
    // it there would duplicate it. It comes after the new random stat, which keeps the special
    // bonus last.
    if (newColor == ColorLevel::Purple) AddSpecialBonus(*this, BaseStats);
    Level = 0;
    // The counters record what the levels gave, so they have to be cleared together with Level.
    for (const auto counter : StepCounters) this->*counter = 0;
    SetBattlePower();
}

void Equipment::RerollStat(int32_t position) {
    // A request chooses the stat, and an item that lost its set bonus could never be worn again.
    if (position < 0 || position >= BaseStats.Count() || BaseStats[position]->Slot != EquipStatSlot::Random)
        throw std::invalid_argument(fmt::format("The item {} has no random stat at {}", ElementId, position));

    // Rolling comes first, so an exception from the stat maker leaves the locks and the old stat
    // as they were. The loop then locks the old stat as well, which does not matter because it is
    // replaced right after.
    auto rolled = EquipmentStatMaker(*this).RandomStat();
    for (const auto& stat : BaseStats) stat->IsReforgeLocked = true;
    BaseStats[position] = std::move(rolled);
}

void Equipment::MapRow(Row& row) {
    row.UsePlainNames();
    row.Column("Identifier", Identifier);
    row.Column("PlayerId", PlayerId);
    row.Column("ElementId", ElementId);
    row.Column("EquipName", EquipName);
    row.Column("Color", Color);
    row.Column("Level", Level);
    row.Column("BattlePower", BattlePower);
    row.Column("Type", Type);
    // Stats has no column of its own, since GetStats derives it again from these rolls.
    row.Blob("__baseStatsBlob", BaseStats);
    row.Column("MainStatType", MainStatType);
    row.Column("Tier", Tier);
}

}  // namespace model
