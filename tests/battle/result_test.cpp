/*
 * Drives battles to their end by handing them a GameEndModel and checks what the end panel shows,
 * which buttons it enables and what is left in Globals and Prefs. The cases about the panel open a
 * battle, receive a result, wait for a text and only then inspect or tap. The account's stamina,
 * the auto-repeat flag and the auto-battle counters are shared state that decides the outcome, so
 * they are set before the result arrives. Leaving the battle is seen as a change of the active
 * scene.
 */
#include "battle/result/end_game_panel.h"
#include "battle/result/end_game_stats.h"
#include "core/scenes/scene_loader.h"
#include "core/state/globals.h"
#include "core/state/prefs.h"
#include "core/state/resource_consts.h"
#include "model/messages/collection_messages.h"
#include "model/records/experience_report.h"
#include "tests/fixtures/battle_test.h"

namespace game {
namespace {

class ResultTest : public BattleTest {
protected:
    // With 100 stamina a replay of 1-6 is affordable, so a test that wants it refused lowers the
    // value itself.
    ResultTest() { Account->Stamina = 100; }

    /// Wins with nothing to show on the first page.
    void Win(std::string next = "") { Receive(GameEndModel{.Win = true, .Player = Account, .NextBattle = next}); }
    // Tells that the panel has started to leave, not that the next battle has opened; that one is
    // read from GameModel's BattleData.
    static bool HasLeft() { return ActiveScene() == "LoadingScene"; }
    static Shared<Reward> Gold() { return Make<Reward>(Reward{.Type = RewardType::Gold, .Quantity = 321}); }
};

TEST_F(ResultTest, LevelsAreNamedByTheirKeys) {
    // The 7 passed with each key appears in the name of 999-1 alone. 1-14-h has a name of its own,
    // while 1-5-h falls back to its key in upper case. "200" lacks a second part and gives "Arena
    // v" with nothing after it.
    const std::pair<std::string, std::string> cases[] = {
        {"100-1-2", "Treasure Hunt"},  {"100-2", "Experience Hunt"},
        {"100-3-12", "Void Floor 12"}, {"200-1", "Arena 1v1"},
        {"1-14-h", "Kvasir's Lair"},   {"999-1", "World Boss Damage:\n7"},
        {"1-5-h", "Adventure 1-5-H"},  {"200", "Arena v"}};
    for (const auto& [key, name] : cases) EXPECT_EQ(BattleDataToString(key, 7), name);
}

TEST_F(ResultTest, AWinShowsExperienceThenRewardsAndLeadsOn) {
    using Experience = GameEndElementExperienceObject;
    Game.HeroHand = {MakeHero(Jin, 1)};
    ScopedClock clock;
    OpenBattle("1-6");
    Spawn(Game.HeroHand[0], 1, 0);
    Battle().EndGameStats->DoDamage(Jin, Team::Left, 55);
    // 3907 seconds are 1 hour, 5 minutes and 7 seconds; the panel's text is 5:07, without the
    // hour.
    clock.Advance(TimeSpan::FromSeconds(3907));
    // The 6 points gained cross a level: 1 fills the old bar from 9 to 10 and the other 5 go into
    // the new one. 5 of 20 is the 25% expected below.
    const Experience own{.BeforeLevel = 1,
                         .AfterLevel = 2,
                         .BeforeExp = 9,
                         .AfterExp = 5,
                         .BeforeCap = 10,
                         .AfterCap = 20,
                         .ExpGained = 6};
    // The entry without an Identifier feeds the account's own bar; the one for Jin gives the "+4
    // Exp".
    Receive(
        GameEndModel{.Win = true,
                     .Rewards = {Gold()},
                     .Heroes = {Make<Experience>(own), Make<Experience>(Experience{.Identifier = Jin, .ExpGained = 4})},
                     .Player = Account,
                     .NextBattle = "1-7",
                     .Stars = 2});
    // Read before any time passes: the bar starts near empty, not at the old 9 of 10, and the
    // texts are compared after a second of filling.
    EXPECT_LT(Battle().EndGamePanel->XPBar->Fill(), 0.1f);
    Run(1);
    EXPECT_EQ(Texts("#Experience"), (std::vector<std::string>{"Level 2", "25%", "+6 Exp"}));
    EXPECT_EQ(Text("#CurrentBattleData"), "Adventure 1-6\nBattle Length: 5:07");
    EXPECT_TRUE(IsVisible("#Star2") && !IsVisible("#Star3") && IsVisible("\"+4 Exp\""));

    Tap("#HeroHolder/Level");
    Wait("\"321\"");
    Tap("#ShowStats");
    Wait("\"55 Damage\"");
    Tap("#HealingTakenBtn");
    Wait("\"0 Health\"");
    Tap("\"HEALING\"");
    Run(6);
    Tap("#NextBattle");
    WaitUntil(HasLeft);
    EXPECT_EQ(Globals::Get().GameModel->BattleData, "1-7");
    EXPECT_EQ(Prefs::SaveAdventureProgress.Get(), "1-7");
}

TEST_F(ResultTest, TheWaysOnFollowTheBattleAndItsOutcome) {
    struct Case {
        std::string Key, Next;
        BattleMode Mode;
        bool Win, CanReplay, CanGoOn;
    };
    // Winning is not enough to go on: 1-6 with 9-99 as its next stage offers a replay only. Among
    // the hunts, 100-3-1 leads on but cannot be replayed, and 100-1-1 is the reverse. The dungeon
    // and the duel offer neither.
    const Case cases[] = {{"1-6", "1-7", BattleMode::Story, false, true, false},
                          {"1-6", "9-99", BattleMode::Story, true, true, false},
                          {"100-3-1", "100-3-2", BattleMode::Hunt, true, false, true},
                          {"100-1-1", "100-1-2", BattleMode::Hunt, true, true, false},
                          {"1-15", "2-1", BattleMode::Dungeon, true, false, false},
                          {"200-1", "", BattleMode::Duel, false, false, false}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Key + " " + each.Next);
        OpenBattle(each.Key, each.Mode);
        Receive(GameEndModel{.Win = each.Win, .Rewards = {Gold()}, .Player = Account, .NextBattle = each.Next});
        Wait("\"321\"");
        EXPECT_EQ(Battle().EndGamePanel->ReplayBattle->IsInteractable(), each.CanReplay);
        EXPECT_EQ(Battle().EndGamePanel->NextBattle->IsInteractable(), each.CanGoOn);
    }
}

TEST_F(ResultTest, ALostStageIsReplayedAtItsPriceWithWhatIsLeft) {
    OpenBattle("1-6");
    const int32_t price = ResourceConsts::FindOpponent("1-6")->Stamina;
    // A price of 0 would make the stamina below negative, and the case would no longer test being
    // one short.
    ASSERT_GT(price, 0);
    // Lowered after the battle has opened, so the button has to follow what is left at the end.
    Account->Stamina = price - 1;
    Receive(GameEndModel{.Win = false, .Player = Account});
    Wait("\"DEFEAT\"");
    EXPECT_FALSE(Battle().EndGamePanel->ReplayBattle->IsInteractable());
}

TEST_F(ResultTest, AVoidKeyPackIsSpentOnce) {
    Account->DailyDungeonTracker["100-3"] = 5;
    Account->AddBasicCurrency(BasicCurrency::VoidKeys, 2);
    OpenBattle("100-3-1", BattleMode::Hunt);
    Win("100-3-2");
    // An answer that comes before anything was asked must not move the panel on; the taps below
    // still need it.
    Battle().EndGamePanel->OnItemUsed();
    Tap("#NextBattle");
    Tap("\"Ok\"");
    // While the first use is unanswered, a second tap must neither ask again nor send another
    // message.
    Tap("#NextBattle");
    EXPECT_FALSE(IsVisible("#AnnouncementPanel"));
    EXPECT_EQ(Sent<UseConsumableItemModel>().size(), 1u);
    // This answer belongs to the request sent above, so now the panel leaves for 100-3-2.
    Battle().EndGamePanel->OnItemUsed();
    WaitUntil(HasLeft);
    EXPECT_EQ(Globals::Get().GameModel->BattleData, "100-3-2");
}

TEST_F(ResultTest, AutoRepeatCountsAWinOnceAndReloads) {
    Globals::Get().AutoRepeatBattle = true;
    OpenBattle("1-6");
    EXPECT_EQ(Text("#AutoRepeatBattlePanel/Desc"), "Battle: 0/20");
    Win();
    Wait("\"Repeat battle in 2...\"");
    ExpectNoLayoutFaults();
    WaitUntil(HasLeft, 4);
    // The count is still 1 after all the frames of the countdown, and the flag stays set for the
    // battle that follows.
    EXPECT_EQ(Prefs::AutoBattleCount.Get(), 1);
    EXPECT_TRUE(Globals::Get().AutoRepeatBattle);
}

TEST_F(ResultTest, WhatEndsAutoRepeat) {
    struct Case {
        const char* Name;
        int Count;
        Action End;
    };
    // Count is how many battles were already counted. From 19 the win reaches the limit of 20; the
    // other cases start at 3, so the limit cannot be what ends them. The last case leaves the
    // account with no stamina, so a case put after it would start with none.
    const Case cases[] = {
        {"twentieth win", 19, [&] { Win(); }},
        {"defeat", 3, [&] { Receive(GameEndModel{}); }},
        {"stop", 3, [&] { Win(), Tap("#EndBtn"); }},
        {"surrender", 3, [&] { Tap("#SettingsButton"), Tap("#SurrenderButton"), Tap("#AnnouncementPanel/Ok"); }},
        {"exit", 3, [&] { Win(), Tap("#EndGamePanel/ExitBtn"); }},
        {"reconnect", 3, [&] { Battle().OnNetworkError(""), Tap("\"Reconnect\""); }},
        {"no stamina", 3, [&] { Account->Stamina = 0, Win(); }}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        Globals::Get().AutoRepeatBattle = true;
        Prefs::AutoBattleCount.Set(each.Count);
        // A value other than 0 lets the check below tell a reset from a counter that nobody
        // touched.
        Prefs::AutoBattle.Set(2);
        OpenBattle("1-6");
        each.End();
        EXPECT_FALSE(Globals::Get().AutoRepeatBattle);
        EXPECT_EQ(Prefs::AutoBattleCount.Get() + Prefs::AutoBattle.Get(), 0);
    }
    // A repeat leaves within a few seconds of a win, so still being here after six shows that no
    // countdown was left running.
    Run(6);
    EXPECT_FALSE(HasLeft());
}

}  // namespace
}  // namespace game
