/*
 * Compares stats by slot and kind alone; the list form looks for one match, so an empty list gives
 * false.
 */
#include "model/records/stat.h"

namespace model {

bool Stat::IsSame(const Stat& other) const {
    return Slot == other.Slot && StatType == other.StatType;
}

bool Stat::IsSame(const List<Shared<Stat>>& others) const {
    return others.Any([this](const Shared<Stat>& other) { return IsSame(*other); });
}

}  // namespace model
