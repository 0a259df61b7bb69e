/*
 * Builds the equipment table by crossing name sets with item places: for each entry of Runs it
 * walks all of Pieces, so the two arrays fix both the order and the number of items. Identifiers
 * are positions in that order, counted from 1: place p of run r, both from zero, becomes r *
 * ItemsInRun + p + 1. The reward code in opponents.cpp computes identifiers the same way, so
 * reordering either array changes what battles drop.
 */
#include <fmt/format.h>

#include <algorithm>

#include "model/records/equipment.h"
#include "standin/tables/generators.h"

namespace standin {
namespace {

using Slot = model::EquipType;
using enum model::EquipStat;

/// One place in every run. The three items of an armour slot share a noun and a picture.
struct Piece {
    Slot Type;
    model::EquipStat MainStat;
    // Index into Run::Nouns, from 0 to 9.
    size_t Noun;
};

// clang-format off
constexpr Piece Pieces[ItemsInRun] = {
    {Slot::Weapon, Attack, 0},     {Slot::Weapon, MagicAttack, 1},
    {Slot::Helm, Defense, 2},      {Slot::Helm, MagicDefense, 2},  {Slot::Helm, Health, 2},
    {Slot::Armor, Health, 3},      {Slot::Armor, Defense, 3},      {Slot::Armor, MagicDefense, 3},
    {Slot::Gloves, Attack, 4},     {Slot::Gloves, Defense, 4},     {Slot::Gloves, Crit, 4},
    {Slot::Boots, MagicAttack, 5}, {Slot::Boots, MagicDefense, 5}, {Slot::Boots, CritDmg, 5},
    {Slot::Offhand, Attack, 6},    {Slot::Offhand, MagicAttack, 7},
    {Slot::Offhand, Crit, 8},      {Slot::Offhand, CritDmg, 9},
};

struct Run {
    const char* Prefix;
    std::array<const char*, 10> Nouns;
};

// The position gives the tier, and FirstSetRun and LastTierRun in opponents.cpp count on it:
// indices 0 to 5 are the tiers, 6 to 10 the sets.
constexpr Run Runs[] = {
    {"Worn", {"Sword", "Staff", "Cap", "Jerkin", "Gloves", "Boots", "Knife", "Scroll", "Buckler", "Charm"}},
    {"Iron", {"Sword", "Wand", "Helm", "Mail", "Gauntlets", "Boots", "Dagger", "Tome", "Shield", "Ring"}},
    {"Ranger's", {"Bow", "Staff", "Hat", "Leathers", "Mitts", "Boots", "Quiver", "Journal", "Horn", "Feathers"}},
    {"Knight's", {"Greatsword", "Rod", "Helm", "Cuirass", "Gauntlets", "Greaves", "Dirk", "Orb", "Shield", "Pendant"}},
    {"Runic", {"Blade", "Wand", "Hood", "Lamellar", "Wraps", "Boots", "Athame", "Stone", "Ward", "Ring"}},
    {"Royal", {"Sword", "Scepter", "Helm", "Plate", "Bracers", "Sabatons", "Stiletto", "Grail", "Aegis", "Signet"}},
    {"Kvasir's", {"Shard", "Trident", "Helm", "Scales", "Fists", "Stride", "Claw", "Grimoire", "Shield", "Ring"}},
    {"Korel's", {"Katana", "Wand", "Cowl", "Garb", "Bracers", "Wings", "Sai", "Discs", "Echo", "Necklace"}},
    {"Vorash's", {"Axe", "Staff", "Helm", "Spikes", "Guards", "Greaves", "Mace", "Tablet", "Bulwark", "Ring"}},
    {"Tanath's", {"Club", "Bough", "Horns", "Pelt", "Claws", "Boots", "Fang", "Totem", "Targe", "Torc"}},
    {"Athosia's", {"Relic", "Scepter", "Helm", "Mantle", "Touch", "Greaves", "Crescent", "Light", "Rose", "Collar"}},
};
// clang-format on

constexpr int32_t TopTier = 5;

}  // namespace

Tables::Table<model::Equipment> MakeEquipment() {
    Tables::Table<model::Equipment> items;
    for (const Run& run : Runs) {
        for (const Piece& piece : Pieces) {
            auto item = model::Make<model::Equipment>();
            item->Identifier = items.Count() + 1;
            // Count() is still the number of items before this one, so the integer division gives
            // the run: with 36 items made, 36 / 18 is tier 2. The sets have quotients of 6 and up
            // and all stay at tier 5.
            item->Tier = std::min(items.Count() / ItemsInRun, TopTier);
            item->EquipName = fmt::format("{} {}", run.Prefix, run.Nouns.at(piece.Noun));
            item->Type = piece.Type;
            item->MainStatType = piece.MainStat;
            items.Add(item);
        }
    }
    return items;
}

}  // namespace standin
