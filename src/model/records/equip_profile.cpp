/*
 * Replaces element ids in saved loadouts and finds a loadout by its number.
 */
#include "model/records/equip_profile.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace model {

void EquipProfile::TryChangeId(const ElementIdChanges& changes) {
    for (int32_t& id : Collection) {
        // The search runs once for each id: with the changes 5 to 7 and 7 to 9, a stored 5 ends as
        // 7.
        const auto change = std::ranges::find(changes, id, &ElementIdChanges::value_type::first);
        if (change != changes.end()) id = change->second;
    }
}

Shared<EquipProfile>& EquipProfileCollection::Profile(int32_t number) {
    switch (number) {
        case 1: return Profile1;
        case 2: return Profile2;
        case 3: return Profile3;
        case 4: return Profile4;
        default: throw std::out_of_range(fmt::format("There is no loadout {}", number));
    }
}

void EquipProfileCollection::TryChangeElementId(const ElementIdChanges& changes) {
    // The braces copy the pointers, not the loadouts, so the changes still reach the stored ones.
    for (const auto& profile : {Profile1, Profile2, Profile3, Profile4})
        if (profile) profile->TryChangeId(changes);
}

}  // namespace model
