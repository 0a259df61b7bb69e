/*
 * Resolves what one unit does in its turn. Act runs the steps in a fixed order: Upkeep heals and
 * bleeds, Advance walks, and Strike picks a target and lands the blow through StrikeUnit or
 * StrikeCommander. Blows on units pass through Hit, which tells of the attack before Field::Settle
 * removes the dead, so that the blow is told before the death. A unit can leave the field midway,
 * the acting one included, so later steps test IsPresent again.
 */
#include "standin/battle/rules/combat.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "model/messages/battle_messages.h"
#include "standin/tables/tables.h"

namespace standin {

using namespace model;

namespace {

constexpr double StrikeSeconds = 0.55;
constexpr double SecondsPerBlock = 0.18;
constexpr double CutsceneSeconds = 1.2;
constexpr int32_t StunCard = 7;
constexpr int32_t Ryan = 34;
constexpr auto Helpless = StatusEffectType::Stun | StatusEffectType::Freeze | StatusEffectType::Paralyze |
                          StatusEffectType::Sleep | StatusEffectType::Disabled;

bool Wears(const Unit& unit, EquipStat set) {
    const auto& bonus = unit.Hero->PostStats->SpecialStatBonus;
    return bonus && bonus->StatType == set;
}

// Blocks towards the enemy side, negative behind the unit. With Forward at -1, a unit at 8 has
// column 5 at (5 - 8) * -1 = 3 ahead.
int32_t Ahead(const Unit& unit, int32_t x) {
    return (x - unit.X) * unit.Forward();
}

int32_t DistanceToCommanders(const Unit& unit) {
    return Ahead(unit, Field::Column(unit.Side(), Field::LastColumn));
}

/// The nearest enemy in range in the unit's lane, unless a taunt or vigilance brings in the lanes beside it.
Unit* ChooseTarget(Field& field, const Unit& unit) {
    Unit* best = nullptr;
    // Tuples compare from the left and false sorts before true: a taunting enemy wins, then one in
    // the unit's own lane, then the nearest.
    const auto rank = [&](const Unit& enemy) {
        return std::tuple(enemy.Total(Trait::Taunt) == 0, enemy.Y != unit.Y, Ahead(unit, enemy.X));
    };
    for (Unit* enemy : field.UnitsOf(Field::Opposite(unit.Side()))) {
        const int32_t ahead = Ahead(unit, enemy->X);
        const int32_t aside = std::abs(enemy->Y - unit.Y);
        if (ahead < 0 || ahead > unit.Hero->Stats->Range || aside > 1) continue;
        if (aside == 1 && unit.Total(Trait::Vigilant) == 0 && enemy->Total(Trait::Taunt) == 0) continue;
        if (!best || rank(*enemy) < rank(*best)) best = enemy;
    }
    return best;
}

/// Units may pass their friends, but must end on a free block.
void Advance(Field& field, Unit& unit) {
    // Needed besides the distance below, which looks along the unit's own lane and so misses a
    // target in the next one.
    if (ChooseTarget(field, unit)) return;
    const CharacterStatModel& stats = *unit.Hero->Stats;
    const int32_t distance = DistanceToEnemy(field, unit);
    if (distance <= stats.Range) return;
    int32_t goal = unit.X;
    // With distance 5, speed 3 and range 2 the unit stops after 3 steps, where 2 blocks remain. If
    // that block is taken, it ends on the last free one, 2 steps on. The limit of distance - 1
    // keeps it short of the enemy.
    for (int32_t step = 1; step <= std::min(stats.MoveSpeed, distance - 1); ++step) {
        const int32_t x = unit.X + step * unit.Forward();
        if (!field.IsFree(x, unit.Y)) continue;
        goal = x;
        if (distance - step <= stats.Range) break;
    }
    field.Move(unit, goal, false);
}

void StepBack(Field& field, Unit& unit, bool isPushed) {
    if (unit.IsPresent && !unit.IsWall() && field.IsFree(unit.X - unit.Forward(), unit.Y))
        field.Move(unit, unit.X - unit.Forward(), isPushed);
}

/// Damage that has no attacker and that no defense reduces.
void Hurt(Field& field, Unit& unit, int32_t damage) {
    if (damage <= 0 || !unit.IsPresent || unit.Total(Trait::Sanctuary) > 0) return;
    field.Tell(UnitAttackModel{.DefenderElementId = unit.Id(), .Damage = unit.Hero->Defend(damage)}, 0.25);
    field.Settle(unit);
}

/// Tells of an attack, with the cutscene of the attacker's class card if that card works through attacks.
void TellAttack(Field& field, Unit& attacker, UnitAttackModel attack) {
    attack.AttackerElementId = attacker.Id();
    attack.MagicAttack = attacker.Hero->IsMagicAttack();
    attack.DontAnimate = !attack.IsMainAttack;
    // The cutscene belongs to a class card whose TurnsLeft has not been lowered yet, and to the
    // unit's first attack since Upkeep cleared HasAttacked. The flag is therefore set after this
    // loop.
    for (const auto& card : attacker.Hero->ActiveCards()) {
        if (card->Type != CardType::Class || card->TurnsLeft != card->TurnMax || attacker.Hero->HasAttacked) continue;
        attack.ClassAttack = true;
        attack.ClassAttackClass = card->Identifier;
    }
    attacker.Hero->HasAttacked = true;
    // The exchange charges the walk once, so a second strike doesn't wait for it again: after 3
    // blocks the first takes 3 * 0.18 + 0.55 = 1.09 seconds, the second 0.55.
    const double lead =
        SecondsPerBlock * std::exchange(attacker.Walked, 0) + (attack.ClassAttack ? CutsceneSeconds : 0);
    field.Tell(attack, attack.DontAnimate ? 0.1 : lead + StrikeSeconds);
}

// The set's gift adds 100 points to the share: 20 damage with a life steal of 10 heals 2, or 22
// with the gift. Field::Heal caps this at the health that is missing.
void Drain(Field& field, Unit& attacker, int32_t damage) {
    const bool isGifted = Wears(attacker, EquipStat::Athosia) && Roll(15);
    field.Heal(attacker, Card::ApplyPercentage(damage, attacker.Total(Trait::LifeSteal) + (isGifted ? 100 : 0)));
}

/// One blow at a share of the attacker's strength. Returns the damage done.
int32_t Hit(Field& field, Unit& attacker, Unit& defender, int32_t percent, bool isMain) {
    const Hero& hero = *attacker.Hero;
    AttackReturnObj result;
    // A wall breaker's blow is worth the wall's whole remaining health, whatever the attacker's
    // strength or the percent.
    if (defender.IsWall() && attacker.Total(Trait::WallBreaker) > 0)
        result.Dmg = defender.Hero->Defend(defender.Hero->Stats->Health);
    else
        result = defender.Hero->Defend(Card::ApplyPercentage(hero.RawDamage(), percent), hero.IsMagicAttack(),
                                       Hero::IsCrit(*hero.Stats), hero.Stats->CritDmgReal());
    TellAttack(
        field, attacker,
        {.DefenderElementId = defender.Id(), .Damage = result.Dmg, .IsCrit = result.IsCrit, .IsMainAttack = isMain});
    if (result.Dmg > 0 && Wears(defender, EquipStat::Tanath)) {
        defender.Innate.push_back({Trait::Power, 1});
        defender.Refresh();
    }
    field.Settle(defender);
    Drain(field, attacker, result.Dmg);
    return result.Dmg;
}

/// The status of Jin's or Ryan's skill.
Card SkillStatus(const Hero& hero) {
    Card status;
    status.Identifier = hero.Identifier;
    status.CardName = hero.HeroName;
    // HeroBuff matters in AddStatus: the Identifier here is a hero's, and the flag keeps it from
    // being looked up as a card's when wounds are worked out.
    status.StatusEffectType =
        StatusEffectType::HeroBuff | (hero.Identifier == Ryan ? StatusEffectType::Fear : StatusEffectType::Stun);
    status.StatusLengthMax = 1;
    status.IsNegativeStatus = true;
    return status;
}

// Cards, the hero's skill and gems roll separately, so one blow can leave several statuses. Dispel
// strips the defender's cards first, whether or not anything is inflicted.
void Afflict(Field& field, Unit& attacker, Unit& defender) {
    if (!defender.IsPresent) return;
    if (attacker.Total(Trait::Dispel) > 0)
        for (const auto& card : defender.Hero->ActiveCards()) field.RemoveCard(defender, card);
    for (const auto& card : attacker.Hero->ActiveCards())
        if (Roll(AmountOf(EffectsOfCard(card->Identifier), Trait::Inflict, *card)))
            field.AddStatus(defender, *card, attacker);
    if (attacker.Skill.Kind == Trait::Inflict && Roll(attacker.Skill.Amount))
        field.AddStatus(defender, SkillStatus(*attacker.Hero), attacker);
    for (const Effect& gem : attacker.Innate)
        if (gem.Kind == Trait::Inflict && Roll(gem.Amount))
            field.AddStatus(defender, *Tables::Get().FindCard(StunCard), attacker);
}

/// The enemies that a blow at `target` also catches, each with its share of the strength.
std::vector<std::pair<Unit*, int32_t>> Bystanders(Field& field, const Unit& attacker, const Unit& target) {
    // Splash covers the blocks around the target, pierce the two behind it in its lane. Where both
    // reach, the larger share counts, not the sum: with splash 30 and pierce 50, the enemy right
    // behind takes 50 and the one beside takes 30.
    std::vector<std::pair<Unit*, int32_t>> caught;
    for (Unit* enemy : field.UnitsOf(target.Side())) {
        const int32_t behind = (enemy->X - target.X) * attacker.Forward();
        int32_t share = 0;
        if (std::abs(behind) <= 1 && std::abs(enemy->Y - target.Y) <= 1) share = attacker.Total(Trait::Splash);
        if (enemy->Y == target.Y && behind >= 1 && behind <= 2) share = std::max(share, attacker.Total(Trait::Pierce));
        if (enemy != &target && share > 0) caught.emplace_back(enemy, share);
    }
    return caught;
}

void StrikeUnit(Field& field, Unit& attacker, Unit& target) {
    const auto bystanders = Bystanders(field, attacker, target);
    const int32_t damage = Hit(field, attacker, target, 100, true);
    if (damage > 0) Afflict(field, attacker, target);
    for (const auto& [enemy, share] : bystanders)
        if (Hit(field, attacker, *enemy, share, false) > 0) Afflict(field, attacker, *enemy);

    // Reflects the main blow alone, not those on bystanders: 20 damage at 50 returns 10. It stands
    // before the presence test, so a target killed by the blow can still reflect.
    Hurt(field, attacker, Card::ApplyPercentage(damage, target.Total(Trait::Reflect)));
    if (!attacker.IsPresent || !target.IsPresent) return;
    if (Roll(attacker.Total(Trait::PushBack))) StepBack(field, target, true);
    // Measured after the push: a target with range 1 that was knocked from 1 to 2 blocks away
    // can't answer. The answer is a bare Hit, so it brings no statuses, no reflection and no
    // counter in turn.
    const bool canAnswer = !target.Suffers(Helpless) && std::abs(target.X - attacker.X) <= target.Hero->Stats->Range;
    if (canAnswer && Roll(target.Total(Trait::Counter))) Hit(field, target, attacker, 100, true);
}

void StrikeCommander(Field& field, Unit& attacker, Commander& target) {
    const int32_t damage = target.Player->Defend(*attacker.Hero);
    attacker.Owner->DamageToCommanders += damage;
    TellAttack(
        field, attacker,
        {.DefenderPlayerId = target.Player->PlayerId, .AttackPlayer = true, .Damage = damage, .IsMainAttack = true});
    if (!target.IsAlive()) field.Fell(target);
    Drain(field, attacker, damage);
}

/// Returns whether anything was in range.
bool Strike(Field& field, Unit& unit) {
    const auto commanders = field.LivingCommanders(Field::Opposite(unit.Side()));
    // Both tests matter for a second strike: a counter may have removed the unit, or its first
    // blow may have felled the last commander.
    if (!unit.IsPresent || commanders.empty()) return false;
    if (Unit* target = ChooseTarget(field, unit)) {
        StrikeUnit(field, unit, *target);
        return true;
    }
    // Commanders are struck when no unit can be, and from whatever lane; their lanes just decide
    // which of them is nearest.
    if (DistanceToCommanders(unit) > unit.Hero->Stats->Range) return false;
    StrikeCommander(field, unit, *std::ranges::min(commanders, {}, [&](const Commander* commander) {
                        return std::abs(commander->Player->Y - unit.Y);
                    }));
    return true;
}

void Upkeep(Field& field, Unit& unit) {
    unit.Hero->HasAttacked = false;
    unit.Walked = 0;
    // The bonus piles up in Innate turn after turn: a PostStats defense of 100 adds 3 each time,
    // and a small one adds at least 1.
    if (Wears(unit, EquipStat::Vorash)) {
        const CharacterStatModel& base = *unit.Hero->PostStats;
        unit.Innate.push_back({Trait::Defense, std::max(Card::ApplyPercentage(base.Defense, 3), 1)});
        unit.Innate.push_back({Trait::MagicDefense, std::max(Card::ApplyPercentage(base.MagicDefense, 3), 1)});
        unit.Refresh();
    }
    // Healing before bleeding can save a unit: 5 health, 10 regained and 12 lost leave 3.
    field.Heal(unit, Card::ApplyPercentage(unit.Hero->Stats->BaseHealth, unit.Total(Trait::Regenerate)));

    int32_t wounds = 0;
    for (const auto& [status, damage] : unit.Wounds) wounds += damage;
    if (wounds > 0)
        field.Tell(IndependentParticleTriggerModel{.Particle = IndependentParticles::Bleed, .ElementId = unit.Id()});
    Hurt(field, unit, wounds);
}

}  // namespace

int32_t DistanceToEnemy(Field& field, const Unit& unit) {
    // Starts from the commanders' column, so a lane without enemies still has something to walk
    // to.
    int32_t distance = DistanceToCommanders(unit);
    for (const Unit* enemy : field.UnitsOf(Field::Opposite(unit.Side())))
        if (enemy->Y == unit.Y && Ahead(unit, enemy->X) > 0) distance = std::min(distance, Ahead(unit, enemy->X));
    return distance;
}

void Act(Field& field, Unit& unit) {
    Upkeep(field, unit);
    // Stands after Upkeep because wounds may have killed the unit, and because walls and helpless
    // units still heal and bleed.
    if (!unit.IsPresent || unit.IsWall() || unit.Suffers(Helpless)) return;
    if (unit.Suffers(StatusEffectType::Fear)) return StepBack(field, unit, false);

    Advance(field, unit);
    // Without a target there is no second strike and no kiting. The second strike chooses anew,
    // since the first target may be dead.
    if (!Strike(field, unit)) return;
    if (Roll(unit.Total(Trait::AttackTwice))) Strike(field, unit);
    if (unit.Total(Trait::Kite) > 0) StepBack(field, unit, false);
}

}  // namespace standin
