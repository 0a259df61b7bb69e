#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "model/json/fields.h"

namespace model {

/// Pairs of an old element id and the new one.
using ElementIdChanges = std::vector<std::pair<int32_t, int32_t>>;

/// A saved loadout.
struct EquipProfile {
    List<int32_t> Collection = List<int32_t>::Empty();  // element ids

    FIELDS(Collection)

    /// Each id follows the first change that names it, once.
    void TryChangeId(const ElementIdChanges& changes);
};

/// The player's four loadouts, each null until it is saved.
struct EquipProfileCollection {
    Shared<EquipProfile> Profile1;
    Shared<EquipProfile> Profile2;
    Shared<EquipProfile> Profile3;
    Shared<EquipProfile> Profile4;

    FIELDS(Profile1, Profile2, Profile3, Profile4)

    /// The loadout with this number, to read or assign. Throws std::out_of_range outside 1 to 4.
    Shared<EquipProfile>& Profile(int32_t number);
    void TryChangeElementId(const ElementIdChanges& changes);
};

}  // namespace model
