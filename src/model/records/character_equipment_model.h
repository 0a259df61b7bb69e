#pragma once

#include <array>
#include <cstdint>

#include "model/json/fields.h"
#include "model/records/equipment.h"

namespace model {

/// What a hero wears: at most one item in each of six slots.
struct CharacterEquipmentModel {
    static constexpr int32_t SlotCount = 6;

    Shared<Equipment> Weapon;
    Shared<Equipment> Offhand;
    Shared<Equipment> Helm;
    Shared<Equipment> Armor;
    Shared<Equipment> Gloves;
    Shared<Equipment> Boots;

    FIELDS(Weapon, Offhand, Helm, Armor, Gloves, Boots, COMPUTED(Count))

    /// The number of slots, filled or not.
    int32_t Count() const { return SlotCount; }
    /// Every slot in the order of EquipType, the empty ones as null.
    std::array<Shared<Equipment>, SlotCount> Slots() const;
    /// The same without the empty ones.
    List<Shared<Equipment>> Worn() const;

    /// The slot with the number of an EquipType, to read or assign; any other number gives the weapon's.
    Shared<Equipment>& Item(int32_t index);
    Shared<Equipment> Get(EquipType type) const;
    void Remove(EquipType type);
    /// The worn item with this id, or null.
    Shared<Equipment> First(int32_t elementId) const;

    /// One bonus for each set worn at least twice. Marks every worn item's set bonus as active or not.
    /// Throws std::out_of_range for an item without a set bonus.
    List<Shared<Stat>> CheckSetBonus() const;
    /// The special bonus worn at least five times, marked as active, or null.
    Shared<Stat> CheckSpecialBonus() const;
};

}  // namespace model
