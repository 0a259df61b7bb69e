#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "model/records/card.h"
#include "model/records/hero.h"
#include "model/records/player.h"
#include "standin/tables/effects.h"

namespace standin {

/// Whether something with this percent chance happens.
bool Roll(int32_t percent);

/// One player in a battle, human or computer.
struct Commander {
    bool IsAlive() const { return Player->Health > 0; }

    /// The battle's own record, which holds the side, the health, the draw pile and both hands.
    model::Shared<model::Player> Player;
    /// What the player's gems give to each of their heroes.
    std::vector<Effect> Blessings;
    /// The chance each turn that the longest wait among the heroes in hand shortens.
    int32_t HeroHasteChance = 0;
    bool HasEndedTurn = false;

    std::vector<model::Shared<model::Hero>> Fallen;
    int32_t Deaths = 0;
    std::vector<model::CardType> TypesPlayed;
    int32_t DamageToCommanders = 0;
};

/// A hero, monster or summon on the field.
struct Unit {
    int32_t Id() const { return Hero->ElementId; }
    model::Team Side() const { return Hero->Team; }
    /// The step in X that leads towards the enemy.
    int32_t Forward() const { return Side() == model::Team::Left ? 1 : -1; }
    bool IsWall() const { return Hero->PostStats->Range == 0; }
    bool Suffers(model::StatusEffectType anyOf) const;

    /// The sum over everything that is on the unit.
    int32_t Total(Trait trait) const;
    /// Brings the hero's stats and status counters in line with what is on the unit.
    void Refresh();

    model::Shared<model::Hero> Hero;
    Commander* Owner = nullptr;
    int32_t X = 0;
    int32_t Y = 0;
    /// False once it has died or been recalled.
    bool IsPresent = true;
    /// How many blocks it has walked this turn and not yet been waited for.
    int32_t Walked = 0;
    /// From its nature, gems and equipment.
    std::vector<Effect> Innate;
    Effect Skill{Trait::None, 0};
    std::vector<model::StatusEventTrackerObjectType> Immunities;
    /// The damage a turn of each wounding status, by its element id.
    std::map<int32_t, int32_t> Wounds;
};

/// How much of a trait these effects give when they come from this card.
int32_t AmountOf(const Effects& effects, Trait trait, const model::Card& card);

}  // namespace standin
