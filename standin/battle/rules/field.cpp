/*
 * Keeps the board: who stands where, which cards and statuses they carry, and the messages that
 * report it. The methods that change a unit's place, health, cards or statuses queue the matching
 * message through Tell, so callers needn't. Units that die or leave stay in _units with IsPresent
 * cleared, and the lookups filter on it. A change of cards or statuses ends in Refresh, which
 * recomputes the unit; after damage the caller has to call Settle, which is where a unit dies.
 */
#include "standin/battle/rules/field.h"

#include <algorithm>
#include <cstdlib>

#include "model/messages/battle_messages.h"

namespace standin {

using namespace model;

namespace {

constexpr double SpawnSeconds = 0.5;
constexpr double CardSeconds = 0.55;
constexpr double ClassCardSeconds = 1.4;
constexpr double StepOffSeconds = 0.12;

void GiveSetBonus(Unit& unit) {
    const auto& bonus = unit.Hero->PostStats->SpecialStatBonus;
    if (!bonus) return;
    if (bonus->StatType == EquipStat::Kvasir)
        unit.Innate.insert(unit.Innate.end(), {{Trait::Magic, 1}, {Trait::Power, 5}});
    if (bonus->StatType == EquipStat::Korel)
        unit.Innate.insert(unit.Innate.end(), {{Trait::Range, 1}, {Trait::Move, 1}});
}

// Runs in Spawn before the first Refresh, so its changes count from the start. The enemy is
// whoever the computer commands, not a particular side.
void ApplyHandicap(Unit& unit, Handicap rule) {
    const bool isEnemy = unit.Owner->Player->IsNpc;
    if (rule == Handicap::NoSkills) unit.Skill = {Trait::None, 0};
    if (rule == Handicap::ShortRange && !isEnemy) unit.Innate.push_back({Trait::Range, -1});
    if (rule == Handicap::EnemiesIgnoreMagic && isEnemy)
        unit.Immunities.push_back(StatusEventTrackerObjectType::IgnoreMagicDamage);
    if (rule == Handicap::EnemiesIgnoreBlows && isEnemy)
        unit.Immunities.push_back(StatusEventTrackerObjectType::IgnorePhysicalDamage);
}

}  // namespace

Team Field::Opposite(Team side) {
    return side == Team::Left ? Team::Right : Team::Left;
}

// Mirrors a depth counted from the side's own edge, where the commander stands at 0: depth 1 is
// column 1 for Left and LastColumn - 1 for Right.
int32_t Field::Column(Team side, int32_t depth) {
    return side == Team::Left ? depth : LastColumn - depth;
}

Unit* Field::At(int32_t x, int32_t y) {
    for (Unit& unit : _units)
        if (unit.IsPresent && unit.X == x && unit.Y == y) return &unit;
    return nullptr;
}

Unit* Field::Find(int32_t elementId) {
    for (Unit& unit : _units)
        if (unit.IsPresent && unit.Id() == elementId) return &unit;
    return nullptr;
}

// The two edge columns belong to the commanders, so they don't count as free.
bool Field::IsFree(int32_t x, int32_t y) {
    return x > 0 && x < LastColumn && y >= 0 && y < Lanes && !At(x, y);
}

std::vector<Unit*> Field::UnitsOf(Team side) {
    std::vector<Unit*> units;
    for (Unit& unit : _units)
        if (unit.IsPresent && unit.Side() == side) units.push_back(&unit);
    // Puts the foremost unit first, so in FinishTurn it moves before those behind it and can clear
    // their way. For Left, X 5 comes before 3; for Right, Forward turns the order round.
    std::ranges::stable_sort(units, std::greater{}, [](const Unit* unit) { return unit->X * unit->Forward(); });
    return units;
}

std::vector<Commander*> Field::LivingCommanders(Team side) {
    std::vector<Commander*> living;
    for (Commander& commander : Commanders)
        if (commander.IsAlive() && commander.Player->Team == side) living.push_back(&commander);
    return living;
}

Unit& Field::Spawn(Commander& owner, Shared<Hero> hero, int32_t x, int32_t y) {
    hero->PlayerId = owner.Player->PlayerId;
    hero->Team = owner.Player->Team;
    // A hero that returns to the field starts without the cards and statuses of an earlier stay.
    hero->ActiveCardsInternal.Clear();
    hero->StatusEffectsInternal.Clear();

    Unit& unit = _units.emplace_back();
    unit.Hero = hero;
    unit.Owner = &owner;
    unit.X = x;
    unit.Y = y;
    unit.Skill = SkillOf(hero->Identifier, hero->SkillLevel);
    // This assigns while the lines below append, so it must come before them.
    if (!hero->IsSummon) unit.Innate = owner.Blessings;
    if (hero->BaseStats->MagicAttack > hero->BaseStats->Attack) unit.Innate.push_back({Trait::Magic, 1});
    if (hero->Identifier == PiercingWallUnit) unit.Innate.push_back({Trait::Reflect, 50});
    GiveSetBonus(unit);
    ApplyHandicap(unit, Rule);
    // Not Field::Refresh, which could tell of a magic attack before the spawn message has
    // introduced the unit; that news follows the spawn instead.
    unit.Refresh();

    Tell(SpawnHeroModel{.HeroElementId = unit.Id(),
                        .PlayerId = hero->PlayerId,
                        .Hero = hero,
                        .X = x,
                        .Y = y,
                        .IsSummon = hero->IsSummon},
         SpawnSeconds);
    if (hero->IsMagicAttack()) Tell(IsHeroMagicAttackModel{.HeroElementId = unit.Id(), .IsMagicAttack = true});
    return unit;
}

void Field::Move(Unit& unit, int32_t x, bool isPushback) {
    if (x == unit.X) return;
    unit.Walked = std::abs(x - unit.X);
    unit.X = x;
    Tell(UnitMoveModel{.HeroElementId = unit.Id(), .X = x, .Y = unit.Y, .IsPushback = isPushback}, StepOffSeconds);
}

// Unlike a death in Settle, this adds nothing to Deaths or Fallen.
void Field::Despawn(Unit& unit) {
    unit.IsPresent = false;
    Tell(UnitDespawnModel{.ElementId = unit.Id()});
}

void Field::Settle(Unit& unit) {
    // A further call for a unit already gone does nothing, so one death counts once.
    if (!unit.IsPresent) return;
    if (unit.Hero->Stats->Health > 0) {
        // Damage marks a sleeper's status by clearing its TurnsLeft.
        for (const auto& status : unit.Hero->StatusEffects())
            if (status->TurnsLeft == 0) RemoveStatus(unit, status);
        return;
    }
    unit.IsPresent = false;
    if (!unit.Hero->IsSummon) {
        ++unit.Owner->Deaths;
        unit.Owner->Fallen.push_back(unit.Hero);
    }
    Tell(UnitDiedModel{.ElementId = unit.Id()}, 0.2);
}

void Field::Fell(Commander& commander) {
    commander.Player->Health = 0;
    Tell(UnitDiedModel{.DefenderPlayerId = commander.Player->PlayerId, .IsPlayer = true}, 1.5);
}

void Field::Heal(Unit& unit, int32_t amount) {
    CharacterStatModel& stats = *unit.Hero->Stats;
    // At 95 of 100 a heal of 20 becomes 5, and that is the number told. At full health nothing is
    // left to heal and no message goes out.
    amount = std::min(amount, stats.BaseHealth - stats.Health);
    if (amount <= 0 || !unit.IsPresent || Rule == Handicap::NoHealing) return;
    stats.Health += amount;
    Tell(HealHeroModel{.HeroElementId = unit.Id(), .Hp = amount});
}

void Field::Heal(Commander& commander, int32_t amount) {
    Player& player = *commander.Player;
    amount = std::min(amount, player.BaseHealth - player.Health);
    if (amount <= 0 || Rule == Handicap::NoHealing) return;
    player.Health += amount;
    Tell(HealHeroModel{.Hp = amount, .DefenderPlayerId = player.PlayerId, .IsPlayer = true});
}

void Field::AddCard(Unit& unit, const Shared<Card>& card) {
    unit.Hero->ActiveCardsInternal.Add(card);
    Tell(CardActivatedModel{.HeroElementId = unit.Id(), .CardElementId = card->ElementId, .Card = card},
         card->Type == CardType::Class ? ClassCardSeconds : CardSeconds);
    // Comes after the message, so that a switch to or from magic attacks is told after the card
    // that caused it.
    Refresh(unit);
}

void Field::RemoveCard(Unit& unit, const Shared<Card>& card) {
    unit.Hero->ConsumeActiveCard(card);
    Tell(CardDeactivatedModel{.HeroElementId = unit.Id(), .CardElementId = card->ElementId});
    Refresh(unit);
}

void Field::AddStatus(Unit& unit, const Card& cause, const Unit& source) {
    if (!unit.IsPresent || unit.IsWall() || (cause.IsNegativeStatus && unit.Total(Trait::IgnoreStatus) > 0)) return;
    // The same cause and kind replaces the old status, so repeating it renews its length instead
    // of stacking.
    for (const auto& old : unit.Hero->StatusEffects())
        if (old->Identifier == cause.Identifier && old->StatusEffectType == cause.StatusEffectType)
            RemoveStatus(unit, old);

    // A copy, because the status counts down on its own and needs its own id.
    auto status = Make<Card>(cause);
    status->ElementId = NewId();
    // FinishTurn counts down StatusLengthLeft. TurnsLeft gets a value too, since Settle removes a
    // status that has 0 there.
    status->TurnsLeft = status->StatusLengthLeft = status->CooldownLeft = status->StatusLengthMax;
    if (const auto kind = status->StatusEffectType;
        kind != StatusEffectType::None && kind != StatusEffectType::Bleed && !HasFlag(kind, StatusEffectType::HeroBuff))
        status->Icon = "Status/" + EnumName(kind);
    // The wound is fixed now from the source's strength, at least 1, and stays the same if the
    // source later grows or dies: 40 raw damage at a share of 25 bleeds 10 a turn.
    if (!HasFlag(status->StatusEffectType, StatusEffectType::HeroBuff))
        if (const int32_t share = AmountOf(EffectsOfStatus(cause.Identifier), Trait::Wound, cause); share > 0)
            unit.Wounds[status->ElementId] = std::max(Card::ApplyPercentage(source.Hero->RawDamage(), share), 1);

    unit.Hero->StatusEffectsInternal.Add(status);
    Tell(StatusEffectModel{.Card = status, .HeroElementId = unit.Id()});
    Refresh(unit);
}

void Field::RemoveStatus(Unit& unit, const Shared<Card>& status) {
    unit.Hero->ConsumeStatus(status);
    // The key is the status's own id, so other wounds keep bleeding; for a status without a wound
    // this does nothing.
    unit.Wounds.erase(status->ElementId);
    Tell(StatusEffectModel{.Card = status, .HeroElementId = unit.Id(), .Remove = true});
    Refresh(unit);
}

void Field::TellHands(const Commander& commander) {
    const Player& player = *commander.Player;
    if (player.IsNpc) return;
    Tell(UpdateHandModel{.Hand = player.Hand()}, 0, player.PlayerId);
    Tell(UpdateHeroHandModel{.HeroHand = player.HeroHand()}, 0, player.PlayerId);
}

void Field::TellStats() {
    SendSimpleHeroStatsModel message;
    for (const Unit& unit : _units)
        if (unit.IsPresent)
            message.HeroList.Add(
                Make<SimpleHeroStats>(SimpleHeroStats{unit.Id(), unit.Hero->Stats, unit.Hero->PostStats}));
    if (!message.HeroList.empty()) Tell(message);
}

void Field::Refresh(Unit& unit) {
    // Read before the recalculation, so that a message goes out just when the kind of attack has
    // changed.
    const bool wasMagic = unit.Hero->IsMagicAttack();
    unit.Refresh();
    if (unit.Hero->IsMagicAttack() != wasMagic)
        Tell(IsHeroMagicAttackModel{.HeroElementId = unit.Id(), .IsMagicAttack = !wasMagic});
}

}  // namespace standin
