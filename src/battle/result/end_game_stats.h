#pragma once

#include "core/prelude.h"

namespace game {

enum class EndGameStatDataType { DamageDone, DamageTaken, HealingTaken };

/// One row of a battle's statistics, shared by the units of one template on one side.
struct EndGameStatObject {
    Shared<model::Hero> Hero;
    bool IsSummon = false;
    // Wider than the amounts that they add up.
    int64_t DmgDone = 0;
    int64_t DmgReceived = 0;
    int64_t HealingReceived = 0;

    int64_t Value(EndGameStatDataType type) const;
};

/// What each unit did and suffered in a battle. An amount for a unit that has no row is dropped.
class EndGameStats {
public:
    void Add(const Shared<Hero>& hero, bool isSummon);
    void DoDamage(int32_t identifier, Team team, int32_t amount);
    void TakeDamage(int32_t identifier, Team team, int32_t amount);
    void TakeHealing(int32_t identifier, Team team, int32_t amount);

    /// Null if there is no such row.
    EndGameStatObject* Get(int32_t identifier, Team team);
    /// Largest first; equal rows keep the order of their arrival.
    std::vector<EndGameStatObject> GetOrderedList(EndGameStatDataType type) const;
    /// The scale of a side's bars: the sum over the first four of its rows to arrive.
    int64_t GetMaxValue(EndGameStatDataType type, Team team) const;

private:
    std::vector<EndGameStatObject> _list;
};

}  // namespace game
