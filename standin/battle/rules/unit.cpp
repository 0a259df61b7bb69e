/*
 * Sums what a unit's skill, innate effects, cards and statuses give it, and turns the sums into
 * battle stats. Refresh works them out afresh from PostStats, so repeating it does not make
 * bonuses grow, but it must run again after anything on the unit changes. It leaves Health alone,
 * so damage taken stays.
 */
#include "standin/battle/rules/unit.h"

#include <algorithm>

#include "model/values/strong_random.h"

namespace standin {

using namespace model;

// The number drawn is 0 to 99, so 30 percent succeeds on 0 to 29.
bool Roll(int32_t percent) {
    return percent > 0 && StrongRandom::Next(0, 100) < percent;
}

int32_t AmountOf(const Effects& effects, Trait trait, const Card& card) {
    int32_t total = 0;
    for (const Effect& effect : effects)
        if (effect.Kind == trait) total += effect.AmountFor(card.Modifier());
    return total;
}

bool Unit::Suffers(StatusEffectType anyOf) const {
    return (Hero->IsDisabled() & anyOf) != StatusEffectType::None;
}

int32_t Unit::Total(Trait trait) const {
    int32_t total = Skill.Kind == trait ? Skill.Amount : 0;
    for (const Effect& effect : Innate)
        if (effect.Kind == trait) total += effect.Amount;
    for (const auto& card : Hero->ActiveCards()) total += AmountOf(EffectsOfCard(card->Identifier), trait, *card);
    // A status that a hero's skill caused carries that hero's id in place of a card's.
    for (const auto& status : Hero->StatusEffects())
        if (!HasFlag(status->StatusEffectType, StatusEffectType::HeroBuff))
            total += AmountOf(EffectsOfStatus(status->Identifier), trait, *status);
    return total;
}

void Unit::Refresh() {
    const CharacterStatModel& base = *Hero->PostStats;
    CharacterStatModel& stats = *Hero->Stats;
    // Power 30 and weakness 50 give 80, so an attack of 45 becomes 36. The floor of 10 keeps a
    // tenth of the attack under heavy weakness.
    const int32_t power = std::max(100 + Total(Trait::Power) - Total(Trait::Weakness), 10);
    stats.Attack = base.Attack * power / 100;
    stats.MagicAttack = base.MagicAttack * power / 100;
    stats.Defense = base.Defense + Total(Trait::Defense);
    stats.MagicDefense = base.MagicDefense + Total(Trait::MagicDefense);
    stats.Crit = base.Crit + Total(Trait::Crit);
    // A wall is known by its range of 0, and the minimum of 1 below would give it reach and
    // movement.
    if (!IsWall()) {
        stats.MoveSpeed = std::max(base.MoveSpeed + Total(Trait::Move), 1);
        stats.Range = std::max(base.Range + Total(Trait::Range), 1);
    }

    using Counter = StatusEventTrackerObjectType;
    constexpr std::pair<Trait, Counter> Counters[] = {
        {Trait::Magic, Counter::IsMagicAttack},
        {Trait::Evade, Counter::RandomSanctuary},
        {Trait::Sanctuary, Counter::Sanctuary},
        {Trait::Exposed, Counter::TakeIncreasedPhysicalDamage},
        {Trait::Exposed, Counter::TakeIncreasedMagicDamage},
    };
    // Without clearing, each refresh would add the same counters again.
    Hero->StatusEventTrackerObjectInternal.Clear();
    for (const auto& [trait, counter] : Counters)
        if (const int32_t amount = Total(trait); amount > 0) Hero->AddStatusEventTrackerObject(0, counter, amount);
    for (const Counter immunity : Immunities) Hero->AddStatusEventTrackerObject(0, immunity, 1);
}

}  // namespace standin
