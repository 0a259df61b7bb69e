/*
 * Finds, lists and clears worn items by slot, and works out which set and special bonuses they
 * trigger together. SlotMembers turns a number or an EquipType into a member, so its order has to
 * match both the enumeration and the array that Slots returns. Both bonus checks start from Worn,
 * which spares them null items, and write Active into the stats that the items' BaseStats hold.
 * Equipment::GetStats copies that flag, so a check has to run before it for the result to show
 * there.
 */
#include "model/records/character_equipment_model.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "model/values/lookup.h"

namespace model {
namespace {

using Outfit = CharacterEquipmentModel;
using SlotMember = Shared<Equipment> Outfit::*;

constexpr SlotMember SlotMembers[] = {&Outfit::Weapon, &Outfit::Offhand, &Outfit::Helm,
                                      &Outfit::Armor,  &Outfit::Gloves,  &Outfit::Boots};
constexpr int32_t PiecesForSet = 2;
constexpr int32_t PiecesForSpecial = 5;

Shared<Stat> BonusOf(const Equipment& item, EquipStatSlot slot) {
    return item.BaseStats.Find([slot](const auto& stat) { return stat->Slot == slot; });
}

auto SameTitleAs(const Stat& bonus) {
    return [&bonus](const Shared<Stat>& other) { return other->SetBonusTitle == bonus.SetBonusTitle; };
}

}  // namespace

std::array<Shared<Equipment>, Outfit::SlotCount> CharacterEquipmentModel::Slots() const {
    return {Weapon, Offhand, Helm, Armor, Gloves, Boots};
}

List<Shared<Equipment>> CharacterEquipmentModel::Worn() const {
    auto worn = List<Shared<Equipment>>::Empty();
    for (const auto& item : Slots())
        if (item) worn.Add(item);
    return worn;
}

Shared<Equipment>& CharacterEquipmentModel::Item(int32_t index) {
    return this->*Lookup(index, SlotMembers, &Outfit::Weapon);
}

Shared<Equipment> CharacterEquipmentModel::Get(EquipType type) const {
    const auto slot = Lookup(type, SlotMembers, SlotMember{});
    return slot ? this->*slot : nullptr;
}

void CharacterEquipmentModel::Remove(EquipType type) {
    if (const auto slot = Lookup(type, SlotMembers, SlotMember{})) this->*slot = nullptr;
}

Shared<Equipment> CharacterEquipmentModel::First(int32_t elementId) const {
    return Worn().Find([elementId](const auto& item) { return item->ElementId == elementId; });
}

List<Shared<Stat>> CharacterEquipmentModel::CheckSetBonus() const {
    List<Shared<Stat>> pieces;
    for (const auto& item : Worn()) {
        // The stat is added before the null test, so back() is the one just looked up. A throw
        // here comes before the second loop has changed any Active flag.
        pieces.Add(BonusOf(*item, EquipStatSlot::Set));
        if (!pieces.back()) throw std::out_of_range(fmt::format("The worn item {} has no set bonus", item->Identifier));
    }

    auto inForce = List<Shared<Stat>>::Empty();
    for (const auto& bonus : pieces) {
        // With titles A, A, B the counts are 2, 2 and 1: both A stats become active, B becomes
        // inactive, and inForce receives only the first A.
        bonus->Active = std::ranges::count_if(pieces, SameTitleAs(*bonus)) >= PiecesForSet;
        if (bonus->Active && !inForce.Any(SameTitleAs(*bonus))) inForce.Add(bonus);
    }
    return inForce;
}

Shared<Stat> CharacterEquipmentModel::CheckSpecialBonus() const {
    List<Shared<Stat>> pieces;
    for (const auto& item : Worn())
        if (const auto bonus = BonusOf(*item, EquipStatSlot::Special)) pieces.Add(bonus);

    // Six slots cannot hold two titles five times each, so the first match settles which title is
    // in force.
    auto inForce = pieces.Find(
        [&](const auto& bonus) { return std::ranges::count_if(pieces, SameTitleAs(*bonus)) >= PiecesForSpecial; });
    if (inForce) inForce->Active = true;
    return inForce;
}

}  // namespace model
