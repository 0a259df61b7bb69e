#pragma once

#include <deque>
#include <string>
#include <vector>

#include "standin/battle/rules/unit.h"

namespace standin {

/// A message for the players of a battle.
struct Notice {
    /// The one player it is for, or empty for all.
    std::string To;
    std::string Text;
    /// Clients show each message as it arrives, so the next must wait this many seconds for the animation.
    double Pause = 0;
    bool OpensTurn = false;
};

/// The book hunt's special rule, in the order of the weekdays from Sunday.
enum class Handicap { NoSkills, NoHealing, EnemiesIgnoreMagic, EnemiesIgnoreBlows, NoGems, ShortRange, NoCards, None };

/// The grid and all that stands on it. Every change to it is also told in `Outbox`.
class Field {
public:
    /// Commanders stand in the first and last columns, and units between them.
    static constexpr int32_t LastColumn = 14;

    static model::Team Opposite(model::Team side);
    /// The column that lies this many blocks in front of the side's commanders.
    static int32_t Column(model::Team side, int32_t depth);

    Field(int32_t lanes, Handicap handicap) : Lanes(lanes), Rule(handicap) {}

    int32_t NewId() { return ++_lastId; }

    Unit* At(int32_t x, int32_t y);
    Unit* Find(int32_t elementId);
    bool IsFree(int32_t x, int32_t y);
    /// The side's units, the most advanced first.
    std::vector<Unit*> UnitsOf(model::Team side);
    std::vector<Commander*> LivingCommanders(model::Team side);

    /// The hero's `Stats` say how healthy it arrives.
    Unit& Spawn(Commander& owner, model::Shared<model::Hero> hero, int32_t x, int32_t y);
    void Move(Unit& unit, int32_t x, bool isPushback);
    void Despawn(Unit& unit);
    /// After damage: removes the unit if it is dead, or else wakes it.
    void Settle(Unit& unit);
    void Fell(Commander& commander);
    void Heal(Unit& unit, int32_t amount);
    void Heal(Commander& commander, int32_t amount);

    void AddCard(Unit& unit, const model::Shared<model::Card>& card);
    void RemoveCard(Unit& unit, const model::Shared<model::Card>& card);
    /// Gives the status that `cause` describes, in place of an earlier one from the same kind of card.
    void AddStatus(Unit& unit, const model::Card& cause, const Unit& source);
    void RemoveStatus(Unit& unit, const model::Shared<model::Card>& status);

    void TellHands(const Commander& commander);
    void TellStats();
    template <class Message>
    void Tell(const Message& message, double pause = 0, std::string to = {}) {
        Outbox.push_back({std::move(to), message.JsonSerialize(), pause});
    }

    const int32_t Lanes;
    const Handicap Rule;
    std::deque<Commander> Commanders;
    std::deque<Notice> Outbox;

private:
    void Refresh(Unit& unit);

    std::deque<Unit> _units;  // units that are gone stay here, so a pointer to one is never stale
    int32_t _lastId = 0;
};

}  // namespace standin
