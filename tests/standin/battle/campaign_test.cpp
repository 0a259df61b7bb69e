/*
 * Plays whole battles against the campaign's levels and checks what they cost, pay and unlock.
 * Fight is the shared path: it charges the player, runs the battle on full auto and books the win
 * or defeat on the same player record, so successive fights build on each other. The progress
 * tests follow NextBattle from "1-1" until the id comes back empty or a limit is met. Price and
 * star tests ask a Level directly, without a battle. Scoped random and clock objects must be
 * created before the fights they govern and outlive them.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "model/records/equipment.h"
#include "model/records/player.h"
#include "model/records/reward.h"
#include "model/values/strong_random.h"
#include "standin/accounts/new_account.h"
#include "standin/accounts/rewards.h"
#include "standin/battle/spoils.h"
#include "standin/core/refusal.h"

namespace standin {
namespace {

using namespace model;

/// Pays for a battle, plays it on full auto and books its outcome.
GameEndModel Fight(const PlayerRef& player, const std::string& id) {
    // An id that names no level throws Refusal here, before anything is charged. The level keeps
    // the player's level from before the battle.
    const Level level(id, player->Level);
    level.Charge(*player);
    const Participant participant = WithActiveDeck(player, level);
    Battle battle(PlanBattle(level, {participant}));
    // Only the player's seat sends requests, so the loop relies on Handle to carry the battle on
    // until there is a winner.
    while (!battle.Winner())
        battle.Handle(EndTurnModel{.PlayerId = participant.SeatId, .AutoPlay = AutoBattleToggleValue::Full});
    // The player fights on the left, so a win for Team::Right is booked as a defeat.
    if (battle.Winner() == Team::Right) return RecordDefeat(level, participant);
    return AwardVictory(level, participant, *battle.FindCommander(participant.SeatId), battle.Turn());
}

// Looks at the kind of reward alone; amounts are not compared.
bool Gave(const GameEndModel& end, RewardType type) {
    return end.Rewards.Any([type](const auto& reward) { return reward->Type == type; });
}

/// For the features that open as a player rises: the most items that gear fusion offers together, the most cards that
/// card fusion does, and the green gems without which inscription is not introduced.
std::array<int32_t, 3> Stock(const Player& player) {
    // Copies stack only when both identifier and colour match: two blue and one green of the same
    // item make stacks of 2 and 1.
    std::map<std::pair<int32_t, ColorLevel>, int32_t> items, cards;
    for (const auto& item : player.EquipmentCollection)
        if (item->Level == Equipment::MaxLevel && item->Color < ColorLevel::Orange && !item->Locked)
            ++items[{item->Identifier, item->Color}];
    // Cards that belong to a deck are left out, as are red ones.
    for (const auto& card : player.CardCollection)
        if (card->DeckId == DeckId{} && card->Color != ColorLevel::Red) ++cards[{card->Identifier, card->Color}];
    // Takes the largest stack, not the sum, because only equal copies can be fused; stacks of 1
    // and 2 give 2. With no stacks the result is 0.
    const auto most = [](const auto& stacks) {
        int32_t count = 0;
        for (const auto& [kind, copies] : stacks) count = std::max(count, copies);
        return count;
    };
    return {most(items), most(cards), player.GetBasicCurrency(BasicCurrency::GemGreenCircle)};
}

/// Gear fusion opens at level 5, card fusion is introduced at 8 and inscription at 10.
void ExpectStockFor(const Player& player) {
    const std::array<int32_t, 3> stock = Stock(player);
    // The order must match that of Stock. At level 8 this is {2, 2, 0}, and below level 5 it is
    // all zeros, which an empty collection meets.
    const std::array<int32_t, 3> needed{player.Level >= 5 ? 2 : 0, player.Level >= 8 ? 2 : 0,
                                        player.Level >= 10 ? 1 : 0};
    for (size_t i = 0; i < stock.size(); ++i)
        EXPECT_GE(stock[i], needed[i]) << "feature " << i << " at level " << player.Level;
}

// A lost battle is tried again, since the id moves on only after a win, and the stock is checked
// after defeats too.
TEST(Campaign, EachLevelThatOpensAFeatureBringsSomethingToUseItOn) {
    const ScopedRandom random(1);
    const PlayerRef player = MakeNewPlayer();
    bool showsTheGift = false;
    for (std::string id = "1-1"; player->Level < 8 && !id.empty();) {
        const int32_t levelBefore = player->Level;
        const GameEndModel end = Fight(player, id);
        if (end.Win) id = end.NextBattle;
        ExpectStockFor(*player);
        // One battle may pass several levels, such as 4 to 6, so the levels before and after are
        // compared instead of looking for exactly 5.
        if (levelBefore < 5 && player->Level >= 5)
            showsTheGift = end.Rewards.Any([](const auto& reward) { return reward->Level == Equipment::MaxLevel; });
    }
    // The loop also ends when the battles run out, so reaching level 8 has to be asserted before
    // going on.
    ASSERT_GE(player->Level, 8);
    EXPECT_TRUE(showsTheGift) << "the result screen lists what the level brought";

    // From here levels come from experience alone. Each grant is exactly what is missing: 30 of
    // 100 points calls for 70.
    while (player->Level < 11) {
        GrantRewards(*player, {MakeReward(RewardType::Exp, player->ExpToLevel - player->Exp)});
        ExpectStockFor(*player);
    }
}

// Defeats are allowed, but the fourth ends the run, so a battle that cannot be won fails the
// expectations below instead of looping forever.
TEST(Campaign, ANewAccountWinsChapterOneWithoutChangingItsDeck) {
    for (const uint32_t seed : {1, 2, 3}) {
        const ScopedRandom random(seed);
        const PlayerRef player = MakeNewPlayer();
        int32_t defeats = 0;
        for (std::string id = "1-1"; !id.empty() && defeats < 4;) {
            const GameEndModel end = Fight(player, id);
            if (end.Win) id = end.NextBattle;
            defeats += !end.Win;
        }
        EXPECT_EQ(player->GetStoryComplete("1-14"), 1) << "seed " << seed;
        // The stars of a level are kept in the same store as its completion, under a key with the
        // prefix "Stars-".
        EXPECT_GE(player->GetStoryComplete("Stars-1-1"), 2);
        EXPECT_GE(player->Level, 8);
        EXPECT_EQ(player->HeroCollection[0]->Level, player->Level);
        EXPECT_EQ(player->HeroCollection.back()->HeroName, "Luna");
        EXPECT_EQ(player->HeroTicket, 1);
        EXPECT_GE(player->EquipmentCollection.Count(), 5);
    }
}

// The stamina paid on entry is not given back after a defeat, which is why it must end below the
// cap.
TEST(Campaign, AWeakTeamLosesAndGetsNothing) {
    const ScopedRandom random(1);
    const PlayerRef player = MakeNewPlayer();
    const GameEndModel end = Fight(player, "2-7");
    EXPECT_FALSE(end.Win);
    EXPECT_TRUE(end.Rewards.empty());
    EXPECT_EQ(player->GetStoryComplete("2-7"), 0);
    EXPECT_LT(player->Stamina, player->StaminaCap());
}

TEST(Campaign, EveryKindOfBattlePaysItsOwnRewards) {
    const ScopedRandom random(1);
    // 1 January 2024 is a Monday, and the completion key "100-4-4-Monday" checked below contains
    // the day.
    const ScopedClock monday(DateTime::From(2024, 1, 1, 12));
    const PlayerRef player = MakeVeteran(0);
    // One key pays for the single "200-1" among the cases, so the second attempt at the end must
    // be refused.
    player->ArenaKeys = 1;
    const std::pair<const char*, RewardType> cases[] = {
        {"4-9-nm", RewardType::Diamonds}, {"100-1", RewardType::Gold},       {"100-2", RewardType::XpPotion},
        {"100-4-4", RewardType::Book},    {"100-3-15", RewardType::GemPack}, {"1-15", RewardType::Equipment},
        {"200-1", RewardType::ArenaToken}};
    for (const auto& [id, reward] : cases) EXPECT_TRUE(Gave(Fight(player, id), reward)) << id;
    // The diamonds come with the first victory only; repeating the level does not pay them again.
    EXPECT_FALSE(Gave(Fight(player, "4-9-nm"), RewardType::Diamonds));
    EXPECT_EQ(player->GetStoryComplete("100-4-4-Monday"), 1);
    // Runs are counted per dungeon and not per stage, so "100-3-15" counts under "100-3".
    EXPECT_EQ(player->DailyDungeonTracker.Get("100-3"), 1);
    EXPECT_THROW(Fight(player, "200-1"), Refusal);
}

TEST(Campaign, EntryIsRefusedOnlyToThoseWhoCannotPay) {
    const ScopedClock clock;
    const PlayerRef player = MakeNewPlayer();
    player->Stamina = 0;
    // Five runs use up "100-3" and two use up "999-1", while four still leave "100-4" open.
    player->DailyDungeonTracker = {{"100-3", 5}, {"100-4", 4}, {"999-1", 2}};
    const std::pair<const char*, bool> cases[] = {
        {"1-1", true}, {"1-2", false}, {"100-3-9", false}, {"100-4-2", true}, {"999-1", false}};
    // CanAfford takes no payment, so the cases can share one player. With no stamina "1-1" is
    // still open and "1-2" is not.
    for (const auto& [id, affordable] : cases) EXPECT_EQ(Level(id, 1).CanAfford(*player), affordable) << id;
    // "100-3" lacks its stage number and "100-3-51" names a stage that does not exist; both fail
    // on construction.
    for (const char* unknown : {"", "6-1", "5-15", "100-3", "100-3-51"})
        EXPECT_THROW(Level(unknown, 1), Refusal) << unknown;
}

TEST(Campaign, StarsFollowTheChallenges) {
    struct Case {
        const char* Id;
        int32_t Deaths;
        int32_t Turns;
        CardType Played;
        int32_t Stars;
    };
    // Neighbouring rows differ in what decides a star: "1-5" falls from 3 to 1 when deaths go from
    // 2 to 3 and turns from 19 to 20, and "2-10-h" gains its third star through the Class card
    // alone. A result of 0 means that no challenge was met, whereas -1 marks a level without
    // stars.
    const Case cases[] = {
        {"1-2", 4, 30, CardType::Buff, 3},     {"1-5", 2, 19, CardType::Buff, 3},
        {"1-5", 3, 20, CardType::Buff, 1},     {"2-10-h", 1, 14, CardType::Buff, 2},
        {"2-10-h", 1, 14, CardType::Class, 3}, {"3-1-nm", 0, 9, CardType::Enchant, 2},
        {"3-5-nm", 1, 10, CardType::Class, 0}, {"3-14-nm", 0, 9, CardType::Support, 3},
        {"100-3-2", 0, 5, CardType::Buff, -1},
    };
    for (const Case& each : cases)
        EXPECT_EQ(Level(each.Id, 1).Stars({.Deaths = each.Deaths, .TypesPlayed = {each.Played}}, each.Turns),
                  each.Stars)
            << each.Id;
}

}  // namespace
}  // namespace standin
