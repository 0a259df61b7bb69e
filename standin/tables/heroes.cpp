
/*
 * Turns rows of constants into the hero and costume tables, and answers what a hero's skill does
 * at a given level. HeroRows feeds all three: MakeHeroes and MakeCostumes build records from it,
 * while SkillOf searches it directly. Monsters come from MonsterRows, have no skill or costume
 * there, and pass through the same MakeUnit as the heroes. The order of HeroRows decides the book
 * types; the finished hero table is sorted by identifier.
 */
#include <algorithm>

#include "model/records/costume.h"
#include "model/records/hero.h"
#include "standin/tables/effects.h"
#include "standin/tables/generators.h"

namespace standin {
namespace {

using enum model::AttackType;

/// How a unit fights before levels and equipment.
struct Build {
    // The builds are filled by position, so this order must match the initialisers below: Mizuki's
    // {115, 32, 20, 5, 4, 10, 3, 1, 1} means health 115, attack 32, magic attack 20, defenses 5
    // and 4, crit 10, move 3, range 1 and cooldown 1. Swapping two fields still compiles, as all
    // are int32_t.
    int32_t Health, Attack, MagicAttack, Defense, MagicDefense, Crit, Move, Range, Cooldown;
};

constexpr Build Critter{50, 13, 10, 1, 1, 3, 4, 1, 0};
constexpr Build Fighter{75, 17, 12, 4, 2, 3, 3, 1, 1};
constexpr Build Shooter{50, 15, 12, 1, 2, 5, 2, 3, 1};
constexpr Build Caster{50, 9, 17, 1, 5, 3, 2, 3, 2};
constexpr Build Brute{120, 19, 12, 7, 2, 0, 2, 1, 2};
constexpr Build Champion{165, 25, 20, 7, 6, 8, 3, 1, 3};
// A range of 0 also makes MakeUnit set the attack speed to 0.
constexpr Build Wall{90, 0, 0, 6, 6, 0, 0, 0, 0};

/// A hero who can be owned. The skill's strength is its amount times the skill level.
struct HeroRow {
    int32_t Id;
    const char* Name;
    Build Stats;
    model::AttackType Look;
    // Needs an explicit amount: SkillOf multiplies it, and the default Effect::Scaled is
    // INT32_MIN, which overflows at skill level 2.
    Effect Skill;
    const char* WinterCostume;
    const char* MidnightCostume;
};

/// Monsters that share a name and a build, and differ in figure.
struct MonsterRow {
    // A vector, as the number of figures varies; that is why MonsterRows is const and not
    // constexpr like HeroRows.
    std::vector<int32_t> Ids;
    const char* Name;
    Build Stats;
    model::AttackType Look;
};

// The skills' texts are in content/translations/heroes.csv.
// clang-format off
constexpr HeroRow HeroRows[] = {
    {1, "Mizuki", {115, 32, 20, 5, 4, 10, 3, 1, 1}, Slash, {Trait::Counter, 8}, "Snow Blossom", "Moonless Blade"},
    {2, "Luna", {80, 26, 20, 2, 4, 12, 3, 3, 1}, HitLine, {Trait::AttackTwice, 6}, "Frost Ranger", "Night Huntress"},
    {3, "Chloe", {80, 14, 28, 2, 7, 5, 2, 3, 1}, HitBlue, {Trait::Splash, 8}, "Winter Witch", "Starlit Witch"},
    {4, "Jin", {130, 28, 20, 7, 3, 5, 3, 1, 0}, Slash, {Trait::Inflict, 5}, "Glacier Knight", "Black Knight"},
    {5, "Niko", {120, 29, 22, 6, 4, 6, 3, 2, 2}, HitRed, {Trait::Pierce, 10}, "Ice Drake", "Obsidian Drake"},
    {6, "Momoko", {85, 31, 20, 3, 3, 22, 5, 1, 0}, Scratch, {Trait::Evade, 5}, "White Fox", "Shadow Moth"},
    {7, "Riruzezav", {85, 12, 31, 2, 9, 5, 2, 4, 2}, HitOuter, {Trait::Regenerate, 2}, "Frozen Hour", "Midnight Hour"},
    {8, "Saya", {85, 14, 32, 3, 7, 6, 2, 3, 2}, HitRed, {Trait::LifeSteal, 6}, "Pale Widow", "Gilded Reaper"},
    {9, "Elrich", {155, 23, 20, 9, 7, 3, 3, 1, 2}, HitYellow, {Trait::Reflect, 6}, "Northern Oath", "Eclipse Oath"},
    {10, "Leo", {75, 28, 18, 2, 3, 15, 2, 4, 2}, HitLine, {Trait::Crit, 6}, "Tundra Scout", "Night Watch"},
    {34, "Ryan", {125, 29, 18, 5, 5, 10, 4, 1, 1}, Punch, {Trait::Inflict, 5}, "Mountain Monk", "Golden Fist"},
    {59, "Rue", {85, 28, 20, 3, 3, 10, 3, 3, 1}, HitWhite, {Trait::PushBack, 12}, "Ice Corsair", "Black Flag"},
    {60, "Abigail", {95, 14, 27, 3, 8, 6, 3, 3, 1}, HitOuter, {Trait::MagicDefense, 6}, "Winter Carol", "Nocturne"},
    {79, "Cain & Abel", {135, 31, 31, 6, 6, 8, 3, 2, 3}, HitWhite, {Trait::Power, 6}, "Polar Twins", "Dusk and Dawn"},
};

// No identifier occurs twice here or in HeroRows. Keep it so, since MakeHeroes makes a record for
// each one without looking for duplicates.
const MonsterRow MonsterRows[] = {
    {{0}, "Belle", Caster, HitWhite},          {{11, 53}, "Trent", Brute, Punch},
    {{12, 66}, "Spider", Fighter, Scratch},    {{13}, "Magma", Caster, HitRed},
    {{14, 54}, "Wolf", Fighter, Scratch},      {{15, 47}, "Bat", Critter, Scratch},
    {{16, 48}, "Bee", Critter, HitYellow},     {{17, 43}, "Snake", Shooter, HitLine},
    {{18, 50, 64}, "Golem", Brute, Punch},     {{19, 21, 22}, "Treasure", Fighter, Punch},
    {{20}, "Dragon", Champion, HitRed},        {{23, 24, 26, 27}, "Ghoul", Fighter, Scratch},
    {{25}, "Ghoul King", Champion, Scratch},   {{28, 29, 42, SkeletonUnit}, "Skeleton", Fighter, Slash},
    {{31, 32}, "Skeleton", Shooter, HitLine},  {{30}, "Skeleton King", Champion, Slash},
    {{33, 75}, "Dread Knight", Brute, Slash},  {{35, 76}, "Dread Mage", Caster, HitOuter},
    {{36, 77}, "Dread Archer", Shooter, HitLine}, {{74, 78}, "Dread Lord", Champion, Slash},
    {{37}, "Orc", Fighter, Slash},             {{38}, "Orc Drummer", Caster, HitOuter},
    {{39}, "Orc Rider", Champion, Slash},      {{40}, "Goblin", Critter, Slash},
    {{41}, "Horror", Champion, Scratch},       {{44}, "Troll", Brute, Punch},
    {{45, 69, 70}, "Zombie", Fighter, Punch},  {{72, 73}, "Zombie", Brute, Punch},
    {{46}, "Zombie Rider", Brute, Slash},      {{49}, "Rabbit", Critter, Punch},
    {{51}, "Mushroom", Caster, HitYellow},     {{52}, "Nymph", Caster, HitBlue},
    {{55}, "Diduron Guard", Fighter, Slash},   {{56}, "Diduron Guard", Shooter, HitLine},
    {{57}, "Diduron Guard", Caster, HitBlue},  {{58}, "Diduron Guard", Champion, Slash},
    {{61}, "Bear", Brute, Scratch},            {{62}, "Ent", Champion, Punch},
    {{63}, "Ghost", Caster, HitWhite},         {{65}, "Griffin", Champion, Scratch},
    {{67}, "Plant", Shooter, HitLine},         {{68}, "Treasure Goblin", Critter, Punch},
    {{71}, "Zombie King", Champion, Punch},    {{MagicWallUnit}, "Magic Wall", Wall, Punch},
    {{PiercingWallUnit}, "Piercing Wall", Wall, Scratch},
};
// clang-format on

constexpr int32_t BookColors = 6;

model::Shared<model::Hero> MakeUnit(int32_t id, const char* name, const Build& build, model::AttackType look) {
    auto hero = model::Make<model::Hero>();
    hero->Identifier = id;
    hero->HeroName = name;
    hero->AttackType = look;
    hero->CooldownMax = build.Cooldown;
    hero->Level = 1;

    // BaseStats, and StatModifiers below, are dereferenced without being created here, so
    // model::Make must already have filled them.
    auto& stats = *hero->BaseStats;
    stats.Health = build.Health;
    stats.Attack = build.Attack;
    stats.MagicAttack = build.MagicAttack;
    stats.Defense = build.Defense;
    stats.MagicDefense = build.MagicDefense;
    stats.Crit = build.Crit;
    stats.CritDmg = 100;  // any less and a critical hit does plain damage
    stats.AttackSpeed = build.Range > 0 ? 1 : 0;
    stats.MoveSpeed = build.Move;
    stats.Range = build.Range;

    // The growth factors are the same for every unit, so units differ in their base values; crit,
    // move and range get no factor here.
    auto& growth = *hero->StatModifiers;
    growth.Health = growth.Attack = growth.MagicAttack = 0.1;
    growth.Defense = growth.MagicDefense = 0.04;
    return hero;
}

}  // namespace

// Multiplies the row's amount by the level: Chloe's Splash of 8 is 24 at level 3. An identifier
// without a row gets an amount of 0 spelled out, because the default amount, Scaled, would make
// AmountFor return the caller's value.
Effect SkillOf(int32_t heroId, int32_t skillLevel) {
    const auto* row = std::ranges::find(HeroRows, heroId, &HeroRow::Id);
    return row == std::end(HeroRows) ? Effect{Trait::None, 0} : Effect{row->Skill.Kind, row->Skill.Amount * skillLevel};
}

Tables::Table<model::Hero> MakeHeroes() {
    Tables::Table<model::Hero> heroes;
    for (const HeroRow& row : HeroRows) {
        auto hero = MakeUnit(row.Id, row.Name, row.Stats, row.Look);
        // Count() equals the row's index only while nothing but heroes has been added, so this
        // loop must run before the one for monsters.
        hero->SkillBookType = heroes.Count() % BookColors;
        // The offset from the main type is 1 for the first six rows, 2 for the next six and 3
        // after that, so the two types differ: row 0 gets 0 and 1, row 5 gets 5 and 0, row 6 gets
        // 0 and 2. A 31st row would bring the offset to 6 and make both types equal.
        hero->SkillBookTypeMinor = (heroes.Count() + 1 + heroes.Count() / BookColors) % BookColors;
        heroes.Add(hero);
    }
    for (const MonsterRow& row : MonsterRows)
        for (const int32_t id : row.Ids) heroes.Add(MakeUnit(id, row.Name, row.Stats, row.Look));
    std::ranges::sort(heroes, {}, [](const auto& hero) { return hero->Identifier; });
    return heroes;
}

Tables::Table<model::Costume> MakeCostumes() {
    Tables::Table<model::Costume> costumes;
    for (const HeroRow& row : HeroRows) {
        // Restarts for each hero, so a costume is unique only together with its HeroId: the winter
        // one is 1 and costs 800, the midnight one is 2 and costs 1600.
        int32_t id = 0;
        for (const char* name : {row.WinterCostume, row.MidnightCostume}) {
            auto costume = model::Make<model::Costume>();
            costume->HeroId = row.Id;
            costume->Identifier = ++id;
            costume->Price = 800 * id;
            costume->Name = name;
            costumes.Add(costume);
        }
    }
    return costumes;
}

}  // namespace standin
