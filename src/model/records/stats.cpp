/*
 * Computes a character's stats from a base block in steps that each work on a copy.
 * AdjustForProgress first applies level and difficulty, then equipment, so the percents on items
 * are taken of the levelled values. A table of member pointers lets the same loops handle health,
 * both attacks and both defences, while crit and crit damage are handled apart. The block also
 * holds the cards that act as status attacks, which copies do not inherit.
 */
#include "model/records/stats.h"

#include <cmath>
#include <utility>

#include "model/records/character_equipment_model.h"
#include "model/values/arithmetic.h"
#include "model/values/lookup.h"

namespace model {
namespace {

using Block = CharacterStatModel;
using Growth = CharacterStatModifierModel;

/// A value that grows with the level, and that equipment raises by a percent.
struct BasicStat {
    EquipStat Kind;
    int32_t Block::*Value;
    double Growth::*Multiplier;
    // True for health and both attacks; the defences grow with the level only.
    bool FollowsDifficulty;
};

constexpr BasicStat BasicStats[] = {
    {EquipStat::Health, &Block::Health, &Growth::Health, true},
    {EquipStat::Attack, &Block::Attack, &Growth::Attack, true},
    {EquipStat::MagicAttack, &Block::MagicAttack, &Growth::MagicAttack, true},
    {EquipStat::Defense, &Block::Defense, &Growth::Defense, false},
    {EquipStat::MagicDefense, &Block::MagicDefense, &Growth::MagicDefense, false},
};

void Raise(int32_t& value, int32_t amount) {
    value = SaturatingAdd(value, amount);
}

/// Percents are always of the base block, so bonuses add up and never compound.
void ApplyBonus(const Stat& bonus, const Block& base, Block& result) {
    // Crit and CritDmg take the bonus as flat points, while the basic stats below take it as a
    // percent.
    if (bonus.StatType == EquipStat::Crit) Raise(result.Crit, bonus.StatData);
    if (bonus.StatType == EquipStat::CritDmg) Raise(result.CritDmg, bonus.StatData);
    for (const BasicStat& stat : BasicStats)
        if (stat.Kind == bonus.StatType) Raise(result.*stat.Value, PercentOf(bonus.StatData, base.*stat.Value));
}

}  // namespace

// Up to 40 the value counts in full; from 41 it follows a curve that approaches 100. The divisor
// term drops by 5 for every 10 points, so higher bands lose less: a Crit of 55 is in band 1 and
// gives 55 / (55 + 55) = 50.
int32_t CharacterStatModel::CritReal() const {
    constexpr int32_t curveStart = 41;
    if (Crit < curveStart) return Crit;
    const int32_t band = (Crit - curveStart) / 10;
    return AsymptoticFunction(Crit, Lookup(band, {60.0f, 55.0f, 50.0f, 45.0f, 40.0f}, 35.0f), 1);
}

// The curve meets the plain value at 100, since 100 / 300 * 3 is 100 percent, and then flattens
// towards 300. A value of 400 gives 200.
int32_t CharacterStatModel::CritDmgReal() const {
    return CritDmg < 100 ? CritDmg : AsymptoticFunction(CritDmg, 200, 3);
}

int32_t CharacterStatModel::AsymptoticFunction(int32_t stat, float n, float cap) {
    const auto value = static_cast<float>(stat);
    // Prevents a division by zero when the stat is exactly minus n.
    if (value + n == 0) return 0;
    const float share = value / (value + n);
    return RoundToEven(share * cap * 100.0f);
}

int32_t CharacterStatModel::GetPower() const {
    const double attacks = std::ceil((static_cast<double>(Attack) + MagicAttack) * 1.5);
    // Summed in 64 bits and saturated at the end, so large stats cannot overflow. Attacks of 100
    // and 51 give 227 after rounding up; with defences 20 and 10, Crit 5, CritDmg 50 and Health
    // 1000 the power is 227 + 30 + 110 + 333 = 700.
    return Saturate(int64_t{Truncate(attacks)} + Defense + MagicDefense + (int64_t{Crit} + CritDmg) * 2 + Health / 3);
}

int32_t CharacterStatModel::Percent(int32_t data, int32_t percent) {
    // PercentOf takes the percent first, so the arguments change places.
    return PercentOf(percent, data);
}

Shared<CharacterStatModel> CharacterStatModel::Copy() const {
    auto copy = Make<Block>(*this);
    copy->BaseHealth = 0;
    copy->ClearStatusAttacks();
    return copy;
}

// Scales by any percent, not just by half. Halves round to the even number: 50 percent of 5 gives
// 2, and of 7 gives 4. The special bonus is dropped.
Shared<CharacterStatModel> CharacterStatModel::CopyHalfValue(double percent) const {
    const double share = percent / 100;
    auto copy = Copy();
    copy->SpecialStatBonus = nullptr;
    for (const BasicStat& stat : BasicStats) (*copy).*stat.Value = RoundToEven(share * (this->*stat.Value));
    copy->Crit = RoundToEven(share * Crit);
    copy->CritDmg = RoundToEven(share * CritDmg);
    return copy;
}

Shared<CharacterStatModel> CharacterStatModel::AdjustForProgressWithoutEquipment(
    int32_t playerLevel, const CharacterStatModifierModel& modifier, double difficultyModifier) const {
    return ApplyLevel(Copy(), playerLevel, modifier, difficultyModifier);
}

Shared<CharacterStatModel> CharacterStatModel::AdjustForProgress(const CharacterEquipmentModel& equipment,
                                                                 int32_t playerLevel,
                                                                 const CharacterStatModifierModel& modifier,
                                                                 double difficultyModifier) const {
    return ApplyEquipment(*AdjustForProgressWithoutEquipment(playerLevel, modifier, difficultyModifier), equipment);
}

// Changes the block it is given, so callers pass a copy; a second call on the same block would
// compound the growth.
Shared<CharacterStatModel> CharacterStatModel::ApplyLevel(Shared<CharacterStatModel> block, int32_t playerLevel,
                                                          const CharacterStatModifierModel& modifier,
                                                          double difficultyModifier) {
    for (const BasicStat& stat : BasicStats) {
        int32_t& value = (*block).*stat.Value;
        Raise(value, Truncate(modifier.*stat.Multiplier * value * playerLevel));
        // Works on the value already raised by the level. Health 1000 with a multiplier of 0.5 at
        // level 2 becomes 2000, and a difficulty of 25 then makes it 2500.
        if (stat.FollowsDifficulty) Raise(value, Truncate(difficultyModifier / 100 * value));
    }
    return block;
}

// Reads from base and writes to result, so the order of the items does not matter: 10 and 20
// percent on 1000 give 1300, not 1320.
Shared<CharacterStatModel> CharacterStatModel::ApplyEquipment(const CharacterStatModel& base,
                                                              const CharacterEquipmentModel& equipment) {
    auto result = base.Copy();
    for (const auto& item : equipment.Worn()) {
        for (const auto& stat : item->GetStats())
            if (stat->Slot != EquipStatSlot::Set) ApplyBonus(*stat, base, *result);
    }
    // Set bonuses are added here, once for the whole outfit, which is why the loop above skips the
    // Set stats of single items.
    for (const auto& bonus : equipment.CheckSetBonus()) ApplyBonus(*bonus, base, *result);
    // The special bonus is only attached to the block; it changes none of the numbers here.
    result->SpecialStatBonus = equipment.CheckSpecialBonus();
    return result;
}

void CharacterStatModel::AddStatusAttack(Shared<Card> card) {
    _statusAttacks.Add(std::move(card));
}

// Matches by Identifier, so the card passed in need not be the stored object. One call removes one
// entry, even if several share the identifier.
void CharacterStatModel::RemoveStatusAttack(const Card& status) {
    _statusAttacks.Remove(
        _statusAttacks.First([&](const auto& card) { return card->Identifier == status.Identifier; }));
}

void CharacterStatModel::ClearStatusAttacks() {
    _statusAttacks.Clear();
}

bool CharacterStatModel::CheckForStatusAttack() const {
    return _statusAttacks.Count() > 0;
}

bool CharacterStatModel::StatusAttackHas(StatusEffectType type) const {
    return GetStatusAttacks().Any([type](const auto& card) { return card->StatusEffectType == type; });
}

List<Shared<Card>> CharacterStatModel::GetStatusAttacks() const {
    return _statusAttacks.Values();
}

}  // namespace model
