#include <gtest/gtest.h>

#include "model/records/reward.h"
#include "model/values/strong_random.h"
#include "standin/accounts/new_account.h"
#include "standin/battle/spoils.h"
#include "standin/core/refusal.h"

namespace standin {
namespace {

using namespace model;

/// Pays for a battle, plays it on full auto and books its outcome.
GameEndModel Fight(const PlayerRef& player, const std::string& id) {
    const Level level(id, player->Level);
    level.Charge(*player);
    const Participant participant = WithActiveDeck(player, level);
    Battle battle(PlanBattle(level, {participant}));
    while (!battle.Winner())
        battle.Handle(EndTurnModel{.PlayerId = participant.SeatId, .AutoPlay = AutoBattleToggleValue::Full});
    if (battle.Winner() == Team::Right) return RecordDefeat(level, participant);
    return AwardVictory(level, participant, *battle.FindCommander(participant.SeatId), battle.Turn());
}

bool Gave(const GameEndModel& end, RewardType type) {
    return end.Rewards.Any([type](const auto& reward) { return reward->Type == type; });
}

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
        EXPECT_GE(player->GetStoryComplete("Stars-1-1"), 2);
        EXPECT_GE(player->Level, 8);
        EXPECT_EQ(player->HeroCollection[0]->Level, player->Level);
        EXPECT_EQ(player->HeroCollection.back()->HeroName, "Luna");
        EXPECT_EQ(player->HeroTicket, 1);
        EXPECT_GE(player->EquipmentCollection.Count(), 5);
    }
}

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
    const ScopedClock monday(DateTime::From(2024, 1, 1, 12));
    const PlayerRef player = MakeVeteran(0);
    player->ArenaKeys = 1;
    const std::pair<const char*, RewardType> cases[] = {
        {"4-9-nm", RewardType::Diamonds}, {"100-1", RewardType::Gold},       {"100-2", RewardType::XpPotion},
        {"100-4-4", RewardType::Book},    {"100-3-15", RewardType::GemPack}, {"1-15", RewardType::Equipment},
        {"200-1", RewardType::ArenaToken}};
    for (const auto& [id, reward] : cases) EXPECT_TRUE(Gave(Fight(player, id), reward)) << id;
    EXPECT_FALSE(Gave(Fight(player, "4-9-nm"), RewardType::Diamonds));
    EXPECT_EQ(player->GetStoryComplete("100-4-4-Monday"), 1);
    EXPECT_EQ(player->DailyDungeonTracker.Get("100-3"), 1);
    EXPECT_THROW(Fight(player, "200-1"), Refusal);
}

TEST(Campaign, EntryIsRefusedOnlyToThoseWhoCannotPay) {
    const ScopedClock clock;
    const PlayerRef player = MakeNewPlayer();
    player->Stamina = 0;
    player->DailyDungeonTracker = {{"100-3", 5}, {"100-4", 4}, {"999-1", 2}};
    const std::pair<const char*, bool> cases[] = {
        {"1-1", true}, {"1-2", false}, {"100-3-9", false}, {"100-4-2", true}, {"999-1", false}};
    for (const auto& [id, affordable] : cases) EXPECT_EQ(Level(id, 1).CanAfford(*player), affordable) << id;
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
