/*
 * Pins game rules that are lookups from a level, tier, colour or id to a number or text, at the
 * edges of the tables and just past them. Most calls depend on their arguments alone. Upgrade
 * success also draws random numbers, and one challenge is asked for under a set clock, so those
 * tests install scoped replacements first.
 */
#include <gtest/gtest.h>

#include "model/records/player.h"
#include "model/rules/constants.h"
#include "model/rules/helpers.h"
#include "model/rules/legacy.h"
#include "tests/model/records/samples.h"

namespace model {
namespace {

using enum ColorLevel;

// In these rows the deck limit follows the level but stays between 10 and 30: level 9 gives 10, 14
// gives 14 and 44 gives 30. Pairs such as 14 and 15 straddle a change of the hunt suffix.
TEST(LevelGates, ChangeAtTheirThresholds) {
    const struct {
        int32_t Level, Cards, HighestTier;
        const char* Hunt;
    } cases[] = {{0, 10, 0, "-1"},  {9, 10, 0, "-1"},  {10, 10, 1, "-1"}, {14, 14, 1, "-1"}, {15, 15, 1, "-2"},
                 {29, 29, 2, "-2"}, {31, 30, 3, "-3"}, {44, 30, 4, "-3"}, {45, 30, 4, "-4"}, {60, 30, 5, "-4"}};
    for (const auto& [level, cards, highestTier, hunt] : cases) {
        SCOPED_TRACE(level);
        EXPECT_EQ(Helpers::DeckLimit(level).Maximum, cards);
        EXPECT_EQ(Helpers::GetHuntScalingSuffix(level), hunt);
        // Tier 6 is allowed at each listed level. At level 10 that leaves -1, 0, 1 and 6 allowed
        // and 2 to 5 refused.
        for (int32_t tier = -1; tier <= 6; ++tier)
            EXPECT_EQ(Helpers::CanEquip(level, tier), tier <= highestTier || tier == 6) << tier;
    }
}

TEST(UpgradeRules, TheCostGrowsWithTheTierAndIsNegativeAtTheEnd) {
    // The columns are tier, level and gold. Level 14 is the last with a price; at 15 the result is
    // -1 or -2 depending on the tier, so the sign matters, not one value.
    const int32_t cases[][3] = {{0, 0, 100}, {3, 10, 3325}, {1, 14, 10000}, {3, 15, -1}, {4, 15, -2}, {0, -1, -1}};
    Equipment item;
    for (const auto& [tier, level, gold] : cases) {
        item.Tier = tier;
        item.Level = level;
        EXPECT_EQ(Helpers::UpgradeEquipmentLevelCost(item), gold) << tier << " " << level;
    }
}

TEST(UpgradeRules, ARollUpToTheChanceSucceedsButNoChanceNeverDoes) {
    {
        // Each call uses up one roll. Level 0 succeeds even on 100, while level 14 succeeds on 30
        // and fails on 31, which puts its chance at 30. The block ends this script before the next
        // source is installed.
        const ScriptedRolls rolls{100, 30, 31};
        EXPECT_TRUE(Helpers::UpgradeEquipmentSuccess(0));
        EXPECT_TRUE(Helpers::UpgradeEquipmentSuccess(14));
        EXPECT_FALSE(Helpers::UpgradeEquipmentSuccess(14));
    }
    const ScopedRandom lowest([](int32_t lower, int32_t) { return lower; });
    EXPECT_FALSE(Helpers::UpgradeEquipmentSuccess(15));
}

// Four orange pieces give 15, and a potion lifts them to 33. Five green pieces with a potion count
// as six, which has no chance, so 100 falls to 0. At INT32_MAX there is no room to add one, and
// the answer must still be 0.
TEST(FusionRules, APotionCountsAsOneMorePiece) {
    const struct {
        int32_t Count;
        ColorLevel Color;
        int32_t Plain, WithPotion, Legacy;
    } cases[] = {{1, White, 0, 50, 0},
                 {4, White, 100, 100, 100},
                 {4, Orange, 15, 33, 15},
                 {5, Green, 100, 0, 0},
                 {3, Red, 0, 0, 0},
                 {INT32_MAX, Blue, 0, 0, 0},
                 {3, static_cast<ColorLevel>(-1), 0, 0, 0}};
    for (const auto& [count, color, plain, withPotion, old] : cases) {
        SCOPED_TRACE(count);
        EXPECT_EQ(Constants::GetCardFusePercent(count, color, false), plain);
        EXPECT_EQ(Constants::GetCardFusePercent(count, color, true), withPotion);
        EXPECT_EQ(legacy::Constants::GetCardFusePercent(count, color), old);
    }
    EXPECT_EQ(Constants::GetGemFusePercent(2, 3), 40);
}

TEST(RuleTables, HaveAFallbackForWhatTheyLack) {
    EXPECT_EQ(Helpers::FusionColorCost(Orange), 28000);
    EXPECT_EQ(Helpers::FusionColorCost(Red), -1);
    EXPECT_EQ(Constants::GetFusionPotionCost(Orange), 4);
    EXPECT_EQ(Constants::GetFusionPotionCost(Red), 0);
    EXPECT_EQ(Constants::GetGemFuseCost(3), 250000);
    EXPECT_EQ(Constants::GetGemFuseCost(-1), 1000000);
    EXPECT_EQ(Helpers::BookHuntDescription(7), "In this battle enemies are immune to Physical Damage!");
    EXPECT_EQ(Helpers::GetSpecialSetDescription(EquipStat::Crit), "Unknown description.");
    EXPECT_EQ(legacy::Consts::Icons::ByName("Class").Identifier, 4);
    EXPECT_THROW(legacy::Consts::Icons::ById(6), std::out_of_range);
}

TEST(BattleChallenges, BelongToExactLevelIds) {
    EXPECT_EQ(Helpers::GetBattleChallenges("5-14-nm"),
              "Challenges:\n1) Win with 0 deaths\n2) Win in less than 10 turns\n"
              "3) Win without using Enchant Cards and Buff Cards");
    EXPECT_TRUE(Helpers::GetBattleChallenges("1-1").ends_with("20 turns"));
    EXPECT_TRUE(Helpers::GetBattleChallenges("3-5-h").ends_with("Support Cards"));
    // Ids must match as a whole: a capital letter, a leading zero or a missing last part finds
    // nothing.
    for (const char* id : {"", "1-2", "6-1", "1-1-H", "01-1", "100-4", "100-4-5"})
        EXPECT_EQ(Helpers::GetBattleChallenges(id), "") << id;

    // Noon in local time keeps the weekday a Monday in whichever zone the test runs.
    const ScopedClock monday(DateTime::From(2024, 1, 1, 12, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(Helpers::GetBattleChallenges("100-4-4"), "Challenges:\nIn this battle no healing will take effect!");
}

TEST(CollectionBook, MarksTheEntryOfTheSameCardAndColour) {
    const auto card = [](ColorLevel color) {
        auto made = Make<Card>();
        made->Color = color;
        return made;
    };
    Player player;
    player.CardCollectionAchievement = {card(White), card(Green)};
    // The card passed in is a new object, so the match goes by its contents, not by pointer.
    Helpers::ReplaceCollection(player, {card(Green)});
    EXPECT_FALSE(player.CardCollectionAchievement[0]->Collected);
    EXPECT_TRUE(player.CardCollectionAchievement[1]->Collected);
    EXPECT_THROW(Helpers::ReplaceCollection(player, {card(Blue)}), std::out_of_range);
}

TEST(SplitList, EndsWithAShorterRun) {
    EXPECT_EQ(Helpers::SplitList(std::vector{1, 2, 3, 4, 5}, 2), (std::vector<List<int>>{{1, 2}, {3, 4}, {5}}));
    // An empty list yields no runs, not one empty run. Runs of size 0 could never use up a list,
    // so that size is rejected.
    EXPECT_TRUE(Helpers::SplitList(std::vector<int>{}, 2).empty());
    EXPECT_THROW(Helpers::SplitList(std::vector{1}, 0), std::invalid_argument);
}

}  // namespace
}  // namespace model
