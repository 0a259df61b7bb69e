/*
 * Checks how equipment rolls its stats, derives their values, is upgraded and reforged, and is
 * written as a link. Stats lie in a fixed order: the main stat, the set stat, the random ones,
 * then a special one if there is any. The stored rolls decide the kinds, while GetStats works out
 * the values from colour, tier, level and steps. Tests that depend on chance fix the seed, script
 * the rolls or repeat them.
 */
#include "model/records/equipment.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "tests/model/records/samples.h"

namespace model {
namespace {

using enum ColorLevel;
using enum EquipStat;
using enum EquipType;

// The fields are set before CreateEquipment, because the roll depends on them.
Equipment RolledWeapon(int32_t identifier, ColorLevel color) {
    Equipment item;
    item.Identifier = identifier;
    item.Color = color;
    item.MainStatType = Attack;
    item.CreateEquipment();
    return item;
}

// A set drops repeats, so comparing its size with the expected number also shows that no kind was
// rolled twice.
std::set<EquipStat> Kinds(const Equipment& item, EquipStatSlot slot) {
    std::set<EquipStat> kinds;
    for (const auto& stat : item.BaseStats)
        if (stat->Slot == slot) kinds.insert(stat->StatType);
    return kinds;
}

// How often each of the first four random stats has been raised.
std::array<int32_t, 4> Steps(const Equipment& item) {
    return {item.RandomStat1Level, item.RandomStat2Level, item.RandomStat3Level, item.RandomStat4Level};
}

// Only the first random stat has a step, so in the link Health stands at 7 and the other two at 4.
Shared<Equipment> BlueSword() {
    auto item = SampleItem(Weapon, Attack, MagicAttack, {Health, CritDmg, Defense});
    item->Identifier = 15;
    item->Color = Blue;
    item->Tier = 2;
    item->Level = 5;
    item->RandomStat1Level = 1;
    return item;
}

TEST(EquipmentRolls, ColourAndIdentifierDecideTheStats) {
    // The special stat needs both a fitting identifier and a high colour: 120 in Blue has none,
    // and neither has 108 in Purple, just below 109. The rows at 126 and 127 mark where Kvasir
    // ends and Korel begins. Red rolls neither random nor special stats.
    const struct {
        int32_t Identifier;
        ColorLevel Color;
        size_t Randoms;
        std::set<EquipStat> Special;
    } cases[] = {
        {1, White, 1, {}},          {1, Green, 2, {}},           {120, Blue, 3, {}},        {108, Purple, 4, {}},
        {109, Purple, 4, {Kvasir}}, {126, Orange, 4, {Kvasir}},  {127, Orange, 4, {Korel}}, {145, Orange, 4, {Vorash}},
        {180, Orange, 4, {Tanath}}, {198, Orange, 4, {Athosia}}, {199, Orange, 4, {}},      {120, Red, 0, {}},
    };
    const ScopedRandom random(1u);
    for (const auto& [identifier, color, randoms, special] : cases) {
        SCOPED_TRACE(identifier);
        auto item = RolledWeapon(identifier, color);
        // The 2 stands for the main and the set stat, which each item has.
        EXPECT_EQ(item.BaseStats.size(), 2 + randoms + special.size());
        EXPECT_EQ(item.BaseStats[1]->Slot, EquipStatSlot::Set);
        EXPECT_EQ(Kinds(item, EquipStatSlot::Random).size(), randoms);
        EXPECT_EQ(Kinds(item, EquipStatSlot::Special), special);
        // The preview leaves out the random stats, so its size does not grow with the colour.
        EXPECT_EQ(item.GetMockStats().size(), 1 + special.size());

        const auto rolled = item.BaseStats;
        // A second call must keep the stats, or an item would change whenever it was created
        // again.
        item.CreateEquipment();
        EXPECT_EQ(item.BaseStats, rolled);
    }
}

TEST(EquipmentStats, TheMainStatFollowsTierColourAndLevel) {
    const struct {
        EquipType Type;
        EquipStat Kind;
        ColorLevel Color;
        int32_t Tier, Level, Value, Preview;
    } cases[] = {{Weapon, Attack, Blue, 2, 5, 30, 19},
                 {Weapon, Attack, Orange, 0, 0, 16, 12},
                 {Offhand, Crit, Blue, 0, 10, 6, 3}};
    for (const auto& [type, kind, color, tier, level, value, preview] : cases) {
        const auto item = SampleItem(type, kind, Health);
        item->Color = color;
        item->Tier = tier;
        item->Level = level;
        item->BaseStats[0]->StatData = 999;  // rolled from an older table
        // The stored 999 does not show, because the value is worked out anew from colour, tier and
        // level.
        EXPECT_EQ(item->GetStats()[0]->StatData, value);
        EXPECT_EQ(item->GetMockStats()[0]->Max, preview);
    }
}

TEST(EquipmentStats, RandomStatsFollowColourAndTheirOwnSteps) {
    // Five random stats but only four step counters, so Defense, the last, has no step here.
    const auto item = SampleItem(Weapon, Attack, Health, {Health, Crit, Attack, CritDmg, Defense});
    item->RandomStat1Level = 1;
    item->RandomStat2Level = 2;
    item->RandomStat4Level = 3;
    item->Color = Purple;
    // Each pair is the number of the kind and its value. Attack and Defense, without steps, stand
    // at 6, and Health with one step at 9.
    EXPECT_EQ(item->GetStat(EquipStatSlot::Random), "(1=9)(32=10)(2=6)(64=15)(8=6)");
    item->Color = Orange;
    // Index 2 is the first random stat, after main and set. The same Health with the same step
    // rises from 9 to 11 by colour alone.
    EXPECT_EQ(item->GetStats()[2]->StatData, 11);
}

TEST(EquipmentStats, AStatOutsideTheTablesIsAnError) {
    // Here building the sample already throws, so GetStats is not needed.
    EXPECT_THROW(SampleItem(Weapon, Health, Health), std::out_of_range);
    EXPECT_THROW(SampleItem(Weapon, Attack, Health, {Korel})->GetStats(), std::out_of_range);
}

TEST(EquipmentPrice, GrowsWithTheLevelThoughThePowerDoesNot) {
    const auto item = SampleItem(Weapon, Attack, Health, {CritDmg});
    item->Tier = 1;
    EXPECT_EQ(item->GetSellPrice(), 2556);
    item->Level = 15;
    EXPECT_EQ(item->GetBattlePower(), 39);
    // Each level adds the battle power to the price: 15 times 39 is 585, which makes 3141.
    EXPECT_EQ(item->GetSellPrice(), 2556 + 15 * 39);
}

TEST(EquipmentUpgrades, EveryThirdLevelRaisesARandomStatAndTheLastRaisesAll) {
    // White has a single random stat, so levels 3, 6, 9 and 12 all raise the first counter to 4.
    // Level 15 then raises all four, giving 5, 1, 1, 1.
    auto white = RolledWeapon(1, White);
    while (white.Level < 15) white.UpgradeLevel();
    EXPECT_EQ(Steps(white), (std::array{5, 1, 1, 1}));

    auto orange = RolledWeapon(1, Orange);
    // Made after the item, so that creating it does not use up these rolls. They serve levels 3,
    // 6, 9 and 12 and count from zero: 3 raises the fourth stat twice, 1 the second and 2 the
    // third. The loop stops at 14, before the level that raises all.
    const ScriptedRolls rolls{3, 1, 3, 2};
    while (orange.Level < 14) orange.UpgradeLevel();
    EXPECT_EQ(Steps(orange), (std::array{0, 1, 1, 2}));
}

TEST(EquipmentUpgrades, ANewColourAddsStatsAndResetsTheLevels) {
    // In Blue the item has 5 stats. Purple brings a fourth random stat and, for this identifier, a
    // special one, which makes 7. Orange and Red add none, and Red keeps the random stats although
    // a fresh Red item rolls none.
    auto item = RolledWeapon(130, Blue);
    while (item.Level < 15) item.UpgradeLevel();
    for (const ColorLevel color : {Purple, Orange, Red}) {
        item.UpgradeColor(color);
        EXPECT_EQ(item.BaseStats.Count(), 7);
        EXPECT_EQ(item.BaseStats.back()->SetBonusTitle, "Korel's Speed");
    }
    EXPECT_EQ(item.Level, 0);
    EXPECT_EQ(Steps(item), (std::array{0, 0, 0, 0}));
}

TEST(EquipmentReforge, ReplacesOneRandomStatAndLocksTheRest) {
    auto item = RolledWeapon(1, Purple);
    // Purple has four random stats, at 2 to 5. Positions 0 and 1 are the main and set stats, and
    // -1 and 6 lie outside the list.
    for (const int32_t position : {-1, 0, 1, 6}) EXPECT_THROW(item.RerollStat(position), std::invalid_argument);
    // The refused calls must not have locked anything.
    EXPECT_FALSE(item.BaseStats[2]->IsReforgeLocked);

    // Repeated because a single roll could miss a repeat by luck. The new kind may not be one of
    // the four held before, the replaced one included.
    for (int reforge = 0; reforge < 20; ++reforge) {
        const auto before = Kinds(item, EquipStatSlot::Random);
        item.RerollStat(3);
        EXPECT_FALSE(before.contains(item.BaseStats[3]->StatType));
    }
    const auto stats = item.GetStats();
    // The stat that was reforged stays open for more, while 2, 4 and 5 are locked.
    for (int32_t position = 2; position < 6; ++position) EXPECT_EQ(stats[position]->IsReforgeLocked, position != 3);
}

TEST(EquipmentLink, CarriesTheEffectiveStats) {
    const auto sword = BlueSword();
    // After the leading numbers come the main stat, the random stats, the set stat and a last
    // group. Values are those in effect, so Health shows 7 with its step included.
    const std::string link = "<Equipment=15:2:5:(2=30):(1=7)(64=4)(8=4):(4=15):(1=1)>";
    EXPECT_EQ(sword->GetCheatCode(), link);

    const auto shown = Equipment::GetFromCheatCode(*sword, link);
    EXPECT_TRUE(shown->IsMock);
    EXPECT_EQ(shown->Tier, 2);
    EXPECT_EQ(shown->MockStats.back()->SetBonusTitle, "Set of Power");
    // The shown item carries only the values from the link, and writing it again must give the
    // same text.
    EXPECT_EQ(shown->GetCheatCode(), link);
}

TEST(EquipmentLink, HasASpecialBonusOnlyWhenOneIsNamed) {
    // A special bonus needs a special kind in the last group and an identifier that fits it. In
    // the second row the kind is 1, in the third the group is missing, and in the fourth the
    // identifier 15 has no special stat, so each ends with the set.
    const std::pair<const char*, const char*> cases[] = {
        {"<Equipment=120:4:0:(2=16)::(1=15):(128=0)>", "Kvasir's Breath"},
        {"<Equipment=120:2:0:(2=16)::(1=15):(1=1)>", "Set of Life"},
        {"<Equipment=120:4:0:(2=16)::(1=15)>", "Set of Life"},
        {"<Equipment=15:4:0:(2=16)::(1=15):(128=0)>", "Set of Life"},
    };
    for (const auto& [link, lastTitle] : cases)
        EXPECT_EQ(Equipment::GetFromCheatCode({}, link)->MockStats.back()->SetBonusTitle, lastTitle) << link;
}

TEST(EquipmentLink, AMalformedOneIsAnError) {
    // Covers a missing group, a letter for a number, a number too large for 32 bits, a pair
    // without "=", an unknown kind and a colon with nothing after it. All of them must give the
    // same kind of exception.
    for (const char* link : {"", "<Equipment=>", "<Equipment=1:2:3:(2=1):(1=1)>", "<Equipment=x:2:3:(2=1)::(1=15)>",
                             "<Equipment=1:6:3:(2=1)::(1=15)>", "<Equipment=1:2:99999999999:(2=1)::(1=15)>",
                             "<Equipment=1:2:3:(2)::(1=15)>", "<Equipment=1:2:3:(2=1):(1=2)(8):(1=15)>",
                             "<Equipment=1:2:3:(2=1)::(3=15)>", "<Equipment=120:2:3:(2=1)::(1=15):>"})
        EXPECT_THROW(Equipment::GetFromCheatCode({}, link), std::invalid_argument) << link;
}

}  // namespace
}  // namespace model
