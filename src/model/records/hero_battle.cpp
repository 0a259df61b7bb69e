// The battle server's rules on a hero: cards, status counters and damage.
#include <algorithm>
#include <cmath>

#include "model/records/hero.h"
#include "model/values/arithmetic.h"
#include "model/values/strong_random.h"

namespace model {
namespace {

using Counter = StatusEventTrackerObjectType;

// The yes-or-no queries below all come through here, so they depend on the counters alone and not
// on the cards in StatusEffectsInternal.
bool Has(const Hero& hero, Counter type) {
    return GetStatusEventBoolValue(hero.StatusEventTrackerObjectInternal, type);
}

int32_t Sum(const Hero& hero, Counter type) {
    return GetStatusEventIntValue(hero.StatusEventTrackerObjectInternal, type);
}

bool ShrugsOff(const Hero& defender, bool isMagic) {
    // The random roll comes first, so a hero with a sanctuary chance uses up a random draw even
    // when it is immune to this kind of damage anyway.
    return defender.TryRandomSanctuary() || (isMagic ? defender.IgnoreMagicDamage() : defender.IgnorePhysicalDamage());
}

AttackReturnObj Strike(Hero& defender, const Hero& attacker, int32_t divisor) {
    const bool isMagic = attacker.IsMagicAttack();
    // The empty result means 0 damage and no crit. Health is untouched and a sleeping defender
    // stays asleep.
    if (ShrugsOff(defender, isMagic)) return {};
    // The division comes before crit and defence and drops the remainder: an area attack of 75
    // goes in as 37.
    return defender.Defend(attacker.RawDamage() / divisor, isMagic, Hero::IsCrit(*attacker.Stats),
                           attacker.Stats->CritDmgReal());
}

/// A defence stops a share of the damage that approaches 40 %. The servers compute it in single precision.
int32_t Reduced(int32_t damage, int32_t defense) {
    // The defence at which half of the 40 % is reached. With 14 points, 100 damage loses 0.4 * 14
    // / 28 = 20 % and 80 is left.
    constexpr int32_t halfEffect = 14;
    // A defence of -14 would make the divisor below zero. With no defence the damage also skips
    // the float conversion, which cannot hold every large integer exactly.
    if (defense == 0 || defense == -halfEffect) return damage;
    const auto points = static_cast<float>(defense);
    const auto dealt = static_cast<float>(damage);
    // Both the order of the operations and the float type affect rounding, and the floor can turn
    // a tiny difference into a whole point.
    return Truncate(std::floor(dealt - 0.4f * points / (points + halfEffect) * dealt));
}

// Compares for equality rather than testing a bit, so an effect whose value combines several flags
// does not match.
auto OfEffect(StatusEffectType type) {
    return [type](const Shared<Card>& effect) { return effect->StatusEffectType == type; };
}

}  // namespace

List<Shared<Card>> Hero::ActiveCards() const {
    return ActiveCardsInternal.Values();
}

List<Shared<Card>> Hero::StatusEffects() const {
    return StatusEffectsInternal.Values();
}

List<Shared<StatusEventTrackerObject>> Hero::StatusEventTrackerObject() const {
    return StatusEventTrackerObjectInternal.Values();
}

void Hero::AddStatusEventTrackerObject(int32_t identifier, StatusEventTrackerObjectType type, int32_t value) {
    // The type needs its namespace here, because inside Hero the plain name finds the member
    // function StatusEventTrackerObject().
    const model::StatusEventTrackerObject counter{.Identifier = identifier, .Value = value, .Type = type};
    StatusEventTrackerObjectInternal.Add(Make<model::StatusEventTrackerObject>(counter));
}

void Hero::RemoveStatusEventTrackerObject(int32_t identifier) {
    auto& counters = StatusEventTrackerObjectInternal;
    // One call takes away one counter, so an effect that placed several under the same identifier
    // needs a call for each.
    counters.Remove(counters.First([identifier](const auto& counter) { return counter->Identifier == identifier; }));
}

void Hero::ConsumeActiveCard(const Shared<Card>& card) {
    ActiveCardsInternal.Remove(card);
}

void Hero::ConsumeStatus(const Shared<Card>& card) {
    StatusEffectsInternal.Remove(card);
}

bool Hero::ValidateCanUseCard(const Card& card) const {
    // RequiredHero is matched against the template's id, not against ElementId, so a class card
    // fits every owned copy of that hero.
    if (card.Type == CardType::Class && card.RequiredHero != Identifier) return false;
    return !ActiveCards().Any([&card](const auto& active) { return active->Type == card.Type; });
}

StatusEffectType Hero::IsDisabled() const {
    auto effects = StatusEffectType::None;
    // Each effect adds its bits, and no effects leave None. Callers have to test for the flags
    // they care about, since several can be set at once.
    for (const auto& effect : StatusEffects()) effects |= effect->StatusEffectType;
    return effects;
}

bool Hero::IsVigilent() const {
    return Has(*this, Counter::IsVigilent);
}
bool Hero::CounterAttack() const {
    return Has(*this, Counter::CounterAttack);
}
bool Hero::PushBack() const {
    return Has(*this, Counter::PushBack);
}
bool Hero::IgnoreStatus() const {
    return Has(*this, Counter::IgnoreStatus);
}
bool Hero::IsCardLocked() const {
    return Has(*this, Counter::CardLocked);
}
bool Hero::IsMagicAttack() const {
    return Has(*this, Counter::IsMagicAttack);
}
bool Hero::IgnorePhysicalDamage() const {
    // Sanctuary counts against both kinds of damage; the second counter covers physical damage
    // only.
    return Has(*this, Counter::Sanctuary) || Has(*this, Counter::IgnorePhysicalDamage);
}
bool Hero::IgnoreMagicDamage() const {
    return Has(*this, Counter::Sanctuary) || Has(*this, Counter::IgnoreMagicDamage);
}
bool Hero::IsTaunting() const {
    return Has(*this, Counter::Taunt);
}
bool Hero::TakeIncreasedPhysicalDamage() const {
    return Has(*this, Counter::TakeIncreasedPhysicalDamage);
}
bool Hero::TakeIncreasedMagicDamage() const {
    return Has(*this, Counter::TakeIncreasedMagicDamage);
}
bool Hero::Kite() const {
    return Has(*this, Counter::Kite);
}
int32_t Hero::ReflectDamage() const {
    return Sum(*this, Counter::Reflect);
}
int32_t Hero::LifeSteal() const {
    return Sum(*this, Counter::LifeSteal);
}
int32_t Hero::RandomStun() const {
    return Sum(*this, Counter::RandomStun);
}
int32_t Hero::RandomCounterAttack() const {
    return Sum(*this, Counter::RandomCounterAttack);
}
int32_t Hero::RandomSanctuary() const {
    return Sum(*this, Counter::RandomSanctuary);
}
int32_t Hero::RandomAttackTwice() const {
    return Sum(*this, Counter::RandomAttackTwice);
}

AttackReturnObj Hero::Defend(const Hero& attacker) {
    return Strike(*this, attacker, 1);
}

AttackReturnObj Hero::DefendAoe(const Hero& attacker) {
    return Strike(*this, attacker, 2);
}

AttackReturnObj Hero::Defend(int32_t rawDamage, bool isMagic, bool crit, int32_t critDmg) {
    // The steps below depend on their order: crit, then defence, then increased damage, then
    // health. Take a raw 100 with a crit damage of 150 against 14 defence: (150 + 100) / 100 = 2
    // gives 200, the defence leaves 160, and a hero that takes increased damage loses 320.
    if (ShrugsOff(*this, isMagic)) return {};

    // The multiplier is a whole number on the servers: a crit damage of 99 % adds nothing.
    int32_t damage = crit ? SaturatingMultiply(rawDamage, SaturatingAdd(critDmg, 100) / 100) : rawDamage;
    damage = isMagic ? MagicDefenseDiminishingReturns(damage) : DefenseDiminishingReturns(damage);
    // Doubling after the defence means that the defence's rounding is doubled too.
    if (isMagic ? TakeIncreasedMagicDamage() : TakeIncreasedPhysicalDamage()) damage = SaturatingMultiply(damage, 2);
    // The reported damage is not cut to the health that was left, so a finishing blow reports its
    // full amount.
    return {Defend(damage), crit};
}

int32_t Hero::Defend(int32_t damage) {
    // This is where every form of Defend() that gets past immunity ends up. Stats must be set.
    Stats->Health = SaturatingSubtract(Stats->Health, damage);
    if (damage != 0) {
        // Any change of health wakes the hero, a negative damage included. The card is only marked
        // as run out; it stays in the list until something removes it, as ConsumeStatus() does.
        if (const auto sleep = StatusEffectsInternal.First(OfEffect(StatusEffectType::Sleep))) sleep->TurnsLeft = 0;
    }
    if (damage > 0) {
        // Each damaging hit lengthens these effects by one, up to their own maximum: with 2 left
        // of at most 3, the first hit gives 3 and the next changes nothing.
        for (const auto& effect : StatusEffectsInternal.Where(OfEffect(StatusEffectType::TakeDamageIncremental)))
            effect->StatusLengthLeft = std::min(effect->StatusLengthMax, SaturatingAdd(effect->StatusLengthLeft, 1));
    }
    return damage;
}

int32_t Hero::DefenseDiminishingReturns(int32_t damage) const {
    return Reduced(damage, Stats->Defense);
}

int32_t Hero::MagicDefenseDiminishingReturns(int32_t damage) const {
    return Reduced(damage, Stats->MagicDefense);
}

bool Hero::TryRandomSanctuary() const {
    const int32_t chance = RandomSanctuary();
    // Without a chance no random number is drawn. Each call rolls anew, so two calls for one
    // attack can disagree.
    return chance > 0 && StrongRandom::Chance(chance, 100);
}

bool Hero::IsCrit(const CharacterStatModel& stats) {
    // The crit value is a percentage, so 25 means 25 chances in 100.
    return StrongRandom::Chance(stats.CritReal(), 100);
}

int32_t Hero::RawDamage() const {
    // Reads the battle's Stats, not PostStats, so changes made to Stats during the fight count.
    return IsMagicAttack() ? Stats->MagicAttack : Stats->Attack;
}

float Hero::HealthPercent() const {
    // Both sides are converted before dividing, since integer division would turn 30 of 120 into 0
    // instead of 0.25. The result is negative once health is below 0.
    return Stats->BaseHealth == 0 ? 0 : static_cast<float>(Stats->Health) / static_cast<float>(Stats->BaseHealth);
}

double Hero::GetPercent(double stat, double percent) {
    // GetPercent(50, 20) is 20 / 100 * 50 = 10.
    return percent / 100 * stat;
}

}  // namespace model
