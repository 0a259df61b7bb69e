#pragma once

#include <cstdint>

#include "model/json/fields.h"
#include "model/records/card.h"
#include "model/records/stat.h"
#include "model/values/concurrent_list.h"

namespace model {

struct CharacterEquipmentModel;

/// How a hero grows: 0.05 adds 5 % of the base value for each level.
struct CharacterStatModifierModel {
    double Health = 0;
    double Attack = 0;
    double MagicAttack = 0;
    double Defense = 0;
    double MagicDefense = 0;

    FIELDS(Health, Attack, MagicAttack, Defense, MagicDefense)
};

/// A hero's fighting values: those of its template, those after level and equipment, or those of a unit in battle.
struct CharacterStatModel {
    int32_t Health = 0;
    int32_t BaseHealth = 0;  // a battle unit's full health
    int32_t Attack = 0;
    int32_t MagicAttack = 0;
    int32_t Defense = 0;
    int32_t MagicDefense = 0;
    int32_t AttackSpeed = 0;
    int32_t MoveSpeed = 0;
    int32_t Crit = 0;
    int32_t CritDmg = 0;
    int32_t Range = 0;
    Shared<Stat> SpecialStatBonus;

    FIELDS(Health, BaseHealth, Attack, MagicAttack, Defense, MagicDefense, AttackSpeed, MoveSpeed, Crit, CritDmg, Range,
           WRITE_ONLY(SpecialStatBonus), COMPUTED(CritReal), COMPUTED(CritDmgReal))

    /// Crit chance and crit damage in percent, after diminishing returns.
    int32_t CritReal() const;
    int32_t CritDmgReal() const;
    int32_t GetPower() const;

    /// A new block without BaseHealth and status attacks.
    Shared<CharacterStatModel> Copy() const;
    /// A new block with `percent` % of the fighting values, the same speeds and range, and no special bonus.
    Shared<CharacterStatModel> CopyHalfValue(double percent) const;

    /// New blocks grown from this one. The difficulty is a percent.
    Shared<CharacterStatModel> AdjustForProgressWithoutEquipment(int32_t playerLevel,
                                                                 const CharacterStatModifierModel& modifier,
                                                                 double difficultyModifier) const;
    Shared<CharacterStatModel> AdjustForProgress(const CharacterEquipmentModel& equipment, int32_t playerLevel,
                                                 const CharacterStatModifierModel& modifier,
                                                 double difficultyModifier) const;
    /// Grows `block` in place and returns it.
    static Shared<CharacterStatModel> ApplyLevel(Shared<CharacterStatModel> block, int32_t playerLevel,
                                                 const CharacterStatModifierModel& modifier, double difficultyModifier);
    /// A new block. Refreshes the worn items' Stats and the Active flags of their bonuses.
    static Shared<CharacterStatModel> ApplyEquipment(const CharacterStatModel& base,
                                                     const CharacterEquipmentModel& equipment);

    /// A percent that approaches `cap` × 100 as the stat grows, and is half of that at `n`.
    static int32_t AsymptoticFunction(int32_t stat, float n, float cap);
    static int32_t Percent(int32_t data, int32_t percent);

    /// The status cards that the unit's attacks apply in a server's battle.
    void AddStatusAttack(Shared<Card> card);
    void RemoveStatusAttack(const Card& status);
    void ClearStatusAttacks();
    bool CheckForStatusAttack() const;
    bool StatusAttackHas(StatusEffectType type) const;
    List<Shared<Card>> GetStatusAttacks() const;

private:
    ConcurrentList<Shared<Card>> _statusAttacks;
};

}  // namespace model
