/*
 * Checks the player record: stamina over time, levelling, balances, its JSON and database forms,
 * and the drawing of cards. PlayerWithPile and AddCounter fill the internal battle lists directly,
 * so a draw starts from a known pile. Stamina depends on the time since LastStaminaRefresh, which
 * is why those tests move a ScopedClock by hand. GetStamina gives the client's running view, while
 * CheckForStaminaRegeneration updates the stored value on the server's side.
 */
#include "model/records/player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/json/json.h"
#include "model/records/simple_player.h"
#include "tests/model/records/samples.h"

namespace model {
namespace {

using testing::HasSubstr;
using testing::Not;
using Counter = StatusEventTrackerObjectType;

void AddCounter(Player& player, Counter type, int32_t value) {
    player.StatusEventTrackerObjectInternal.Add(
        Make<StatusEventTrackerObject>(StatusEventTrackerObject{0, value, type}));
}

// ElementId equals the position in the pile, so a scripted roll of 5 as the first draw yields card
// 5. TurnMax and Cooldown are non-zero and different, which shows which of them a draw copied.
Player PlayerWithPile(int32_t cards) {
    Player player;
    for (int32_t id = 0; id < cards; ++id) {
        const auto card = Make<Card>();
        card->ElementId = id;
        card->TurnMax = 3;
        card->Cooldown = 2;
        player.WorkingDeckInternal.Add(card);
    }
    return player;
}

TEST(PlayerStamina, TheCapFollowsTheLevel) {
    // The cap is 50 plus 20 for each five full levels: level 44 gives 50 + 8 * 20 = 210. Levels
    // below zero count as level 0.
    const std::pair<int32_t, int32_t> cases[] = {{INT32_MIN, 50}, {0, 50},   {4, 50},   {5, 70},   {9, 70},  {10, 90},
                                                 {44, 210},       {45, 230}, {49, 230}, {50, 250}, {51, 230}};
    Player player;
    for (const auto& [level, cap] : cases) {
        player.Level = level;
        EXPECT_EQ(player.StaminaCap(), cap) << level;
    }
}

TEST(PlayerStamina, TheClientCountsNoMinuteTwiceAndStopsAtTheCap) {
    ScopedClock clock;
    Player player;
    player.Stamina = 10;
    // Only whole minutes count: 7.9 gives 10 + 7, and at 9.9 minutes the reading is 10 + 9. Adding
    // all nine to the 17 already reported would give 26.
    clock.Advance(TimeSpan::FromMinutes(7.9));
    EXPECT_EQ(player.GetStamina(), 17);
    clock.Advance(TimeSpan::FromMinutes(2));
    EXPECT_EQ(player.GetStamina(), 19);
    clock.Advance(TimeSpan::FromDays(3));
    EXPECT_EQ(player.GetStamina(), 50);
    // Stamina above the cap is kept; the cap limits regeneration, not the balance.
    player.Stamina = 60;
    EXPECT_EQ(player.GetStamina(), 60);
}

TEST(PlayerStamina, AClockBehindTheServersTakesNothingAway) {
    Player player;
    player.Stamina = 10;
    // The refresh lies two hours ahead, so the elapsed time is negative. Neither path may turn it
    // into a loss of stamina.
    player.LastStaminaRefresh = DateTime::Now().AddHours(2);
    EXPECT_EQ(player.GetStamina(), 10);
    player.CheckForStaminaRegeneration();
    EXPECT_EQ(player.Stamina, 10);
}

TEST(PlayerStamina, TheServerFillsANewPlayerAndBanksWholeMinutes) {
    ScopedClock clock;
    Player player;
    // The unset marker is resolved before the subtraction: the player is filled to 50 first and
    // then pays 10.
    player.Stamina = Player::UnsetStamina;
    player.SubtractStamina(10);
    EXPECT_EQ(player.Stamina, 40);
    // Each check adds two whole minutes and drops the 0.6 left over, so two checks give 44.
    // Counted as one span, 5.2 minutes would give 45.
    for (int check = 0; check < 2; ++check) {
        clock.Advance(TimeSpan::FromMinutes(2.6));
        player.CheckForStaminaRegeneration();
    }
    EXPECT_EQ(player.Stamina, 44);
    player.AddStamina(100);
    // The balance is above the cap after the gift, and the check must not pull it back down.
    player.CheckForStaminaRegeneration();
    EXPECT_EQ(player.Stamina, 144);
}

TEST(PlayerLeveling, TwoLevelsInOneGainGiveTheGemAndOneRefill) {
    // With time held still, regenerated minutes cannot blur the stamina expected below.
    const ScopedClock clock;
    Player player;
    player.SetNewHero();
    EXPECT_EQ(player.BaseHealth, 189);
    while (player.Level < 9) player.LevelingEvent();
    player.Stamina = 5;

    // The sum pays for level 9, then the 260 for level 10, and leaves 7. Reaching level 11 adds
    // its cap of 90 to the 5 in hand, once for the whole gain and not once per level.
    EXPECT_TRUE(player.AddExperience(player.ExpToLevel + 260 + 7));
    EXPECT_EQ(player.Level, 11);
    EXPECT_EQ(player.Exp, 7);
    EXPECT_EQ(player.BaseHealth, 1029);
    EXPECT_EQ(player.Stamina, 95);
    EXPECT_EQ(ToJson(player.BasicCurrencyCollection), R"({"GemGreenCircle":1})");
}

TEST(PlayerBalances, AreReadByCodeAndByName) {
    auto player = FromJson<Player>(R"({"Gold":1,"Diamonds":2,"ArenaKeys":3,"HeroTicket":4,"BasicCardPackTicket":5,
        "PremiumCardPackTicket":6,"Stamina":7,"BasicCurrencyCollection":{"VoidKeys":9},"TutorialTracker":null})");
    int32_t expected = 0;
    // The JSON numbers the balances 1 to 7 in the order of these codes, so one counter checks the
    // whole mapping. Codes are case-sensitive: "GC" is gold, while "gc" reads stamina.
    for (const char* code : {"GC", "DC", "AK", "HT", "BT", "PT", "gc"}) EXPECT_EQ(player.GetCurrency(code), ++expected);

    // The number 66 reaches the entry that JSON calls VoidKeys, so 9 - 2 = 7. A currency without
    // an entry reads as 0.
    player.AddBasicCurrency(static_cast<BasicCurrency>(66), -2);
    EXPECT_EQ(player.GetBasicCurrency(BasicCurrency::VoidKeys), 7);
    EXPECT_EQ(player.GetBasicCurrency(BasicCurrency::BookPack), 0);
    // The tracker is null here: asking gives false, and the first count has to create it.
    EXPECT_FALSE(player.GetTutorialComplete("FirstHero"));
    player.IterateTutorialComplete("FirstHero");
    EXPECT_TRUE(player.GetTutorialComplete("FirstHero"));
}

TEST(PlayerJson, SettersActDuringTheParse) {
    // Key order matters: IsLinkedAccount comes later and overwrites 5 with 1, and the blob
    // replaces the 2020 date. Token is not taken from JSON, and the given StaminaCap does not
    // disturb the parse.
    const auto player = FromJson<Player>(R"({"LinkedAccount":5,"IsLinkedAccount":true,"Token":"t","StaminaCap":1,
        "LastStaminaRefresh":"2020-01-01T00:00:00Z","__lastStaminaRefreshBlob":116444736000000000})");
    EXPECT_EQ(player.LinkedAccount, 1);
    EXPECT_TRUE(player.Token.IsNull());
    EXPECT_EQ(player.LastStaminaRefresh.ToUniversalTime().ToIsoString(), "1970-01-01T00:00:00Z");
}

TEST(PlayerJson, ANewPlayerTellsEmptyFromNullAndKeepsItsSecrets) {
    Player player;
    player.Token = "secret";
    const std::string text = ToJson(player);
    EXPECT_THAT(text, testing::StartsWith(R"({"PlayerId":null,"PlayerName":"",)"));
    EXPECT_THAT(text, HasSubstr(R"("LoginRewardTracker":{},"SkillTree":{"Slot1":null,)"));
    EXPECT_THAT(text, HasSubstr(R"("Decks":[],)"));
    EXPECT_THAT(text, HasSubstr(R"("MailList":null,)"));
    EXPECT_THAT(text, testing::EndsWith(R"("Exp":0,"ExpToLevel":0,"Level":0,"IsLevelCapped":false})"));
    // The token is searched for by its value, so it would be caught under any key.
    for (const char* hidden : {"secret", "PrimaryIndex", "Internal"}) EXPECT_THAT(text, Not(HasSubstr(hidden)));
}

TEST(PlayerRow, LeavesItsKeyToTheDatabaseAndAlwaysHasALoginTracker) {
    Player player;
    // A column added to or dropped from the parameters changes this count.
    EXPECT_EQ(player.QueryParams().Count(), 52);
    EXPECT_THAT(player.InsertValue(), testing::EndsWith(",@ArenaKeys"));
    EXPECT_THAT(player.UpdateValue(), testing::EndsWith(",[ArenaKeys]=@ArenaKeys"));

    // The text "null" still yields a login tracker, whereas a column without a value leaves the
    // tutorial tracker null.
    player.LoadRow({{"__loginRewardTrackerBlob", "null"}, {"__tutorialTrackerBlob", ColumnValue()}});
    EXPECT_FALSE(player.LoginRewardTracker.IsNull());
    EXPECT_TRUE(player.TutorialTracker.IsNull());
}

TEST(PlayerBattle, DrawingStopsAtAFullHandAnEmptyPileAndFrozenTime) {
    auto player = PlayerWithPile(9);
    // A chance of 100 makes each draw bring two cards, so five draws could take all nine. The hand
    // fills up at seven inside the fourth draw, and two cards stay in the pile.
    AddCounter(player, Counter::DrawAdditionalCard, 100);
    for (int draw = 0; draw < 5; ++draw) player.DrawCard();
    player.DrawCard(Card{}, 99);
    EXPECT_EQ(player.Hand().Count(), 7);
    EXPECT_EQ(player.WorkingDeck().Count(), 2);

    auto last = PlayerWithPile(1);
    AddCounter(last, Counter::DrawAdditionalCard, 100);
    last.DrawCard();
    last.DrawCard();
    EXPECT_EQ(last.Hand().Count(), 1);

    auto frozen = PlayerWithPile(2);
    AddCounter(frozen, Counter::TimeFrozen, 0);
    frozen.DrawCard();
    frozen.DrawCard(Card{}, 99);
    EXPECT_TRUE(frozen.Hand().empty());
}

TEST(PlayerBattle, TheAdditionalCardComesOnARollUpToTheChanceAndKeepsItsCooldown) {
    auto player = PlayerWithPile(6);
    AddCounter(player, Counter::DrawAdditionalCard, 10);
    AddCounter(player, Counter::DrawAdditionalCard, 20);
    // The order is index, chance, index: card 5 is drawn, 30 meets the summed chance 10 + 20, and
    // card 1 follows. The next draw picks index 0, and 31 misses. DrawCard(true) takes an index
    // but never rolls for an additional card.
    const ScriptedRolls rolls{5, 30, 1, /* then */ 0, 31, /* then */ 0};
    player.DrawCard();
    // The regular card starts with its full Cooldown of 2. The additional one keeps CooldownLeft
    // at 0, though its TurnsLeft is still set from TurnMax.
    EXPECT_EQ(player.CardInHand(5)->CooldownLeft, 2);
    EXPECT_EQ(player.CardInHand(1)->CooldownLeft, 0);
    EXPECT_EQ(player.CardInHand(1)->TurnsLeft, 3);
    player.DrawCard();
    player.DrawCard(true);
    EXPECT_EQ(player.Hand().Count(), 4);

    player.ConsumeCard(player.CardInHand(5));
    EXPECT_FALSE(player.CardInHand(5));
}

TEST(PlayerViews, TheMainHeroIsTheFigureAndACopyLeavesTheWealthBehind) {
    Player player;
    player.PlayerModel = 3;
    player.Gold = 500;
    player.HeroCollection.Add(Make<Hero>());
    // PlayerModel is the fallback until a main hero is set.
    EXPECT_EQ(player.GetSimple()->PlayerModel, 3);
    player.MainHero = 8;
    EXPECT_EQ(player.GetSimple()->PlayerModel, 8);
    EXPECT_EQ(player.Copy()->HeroCollection[0], player.HeroCollection[0]);
    EXPECT_EQ(player.Copy()->Gold, 0);
}

}  // namespace
}  // namespace model
