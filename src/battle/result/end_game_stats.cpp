/*
 * Adds up damage and healing in rows keyed by identifier and team. A row comes from Add, and the
 * three counters find it through Get, so a unit has to be added before its first event for that
 * event to count. The reading methods leave the list itself in order of arrival.
 */
#include "battle/result/end_game_stats.h"

#include <algorithm>

namespace game {

int64_t EndGameStatObject::Value(EndGameStatDataType type) const {
    switch (type) {
        case EndGameStatDataType::DamageDone: return DmgDone;
        case EndGameStatDataType::DamageTaken: return DmgReceived;
        case EndGameStatDataType::HealingTaken: return HealingReceived;
    }
    return 0;
}

// A second unit with the same identifier and team shares the first one's row, which keeps the hero
// and summon flag it was created with.
void EndGameStats::Add(const Shared<Hero>& hero, bool isSummon) {
    if (!Get(hero->Identifier, hero->Team)) _list.push_back({.Hero = hero, .IsSummon = isSummon});
}

void EndGameStats::DoDamage(int32_t identifier, Team team, int32_t amount) {
    if (auto* row = Get(identifier, team)) row->DmgDone += amount;
}

void EndGameStats::TakeDamage(int32_t identifier, Team team, int32_t amount) {
    if (auto* row = Get(identifier, team)) row->DmgReceived += amount;
}

void EndGameStats::TakeHealing(int32_t identifier, Team team, int32_t amount) {
    if (auto* row = Get(identifier, team)) row->HealingReceived += amount;
}

// The pointer aims into the vector, so do not keep it across an Add, which may move the rows.
EndGameStatObject* EndGameStats::Get(int32_t identifier, Team team) {
    for (EndGameStatObject& row : _list) {
        if (row.Hero->Identifier == identifier && row.Hero->Team == team) return &row;
    }
    return nullptr;
}

std::vector<EndGameStatObject> EndGameStats::GetOrderedList(EndGameStatDataType type) const {
    std::vector<EndGameStatObject> rows = _list;
    std::ranges::stable_sort(rows, std::greater{}, [type](const EndGameStatObject& row) { return row.Value(type); });
    return rows;
}

int64_t EndGameStats::GetMaxValue(EndGameStatDataType type, Team team) const {
    int rowsLeft = 4;
    int64_t sum = 0;
    for (const EndGameStatObject& row : _list) {
        // The team test comes first, so rows of the other side do not use up the count of four.
        if (row.Hero->Team == team && rowsLeft-- > 0) sum += row.Value(type);
    }
    return sum;
}

}  // namespace game
