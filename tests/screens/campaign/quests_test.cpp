/*
 * Checks the places that hand out rewards: quests, missions, mail, the login calendars and the
 * toast that announces a finished quest. Builders make quests at a chosen stage, and the fixture
 * reads rows and calendar days back as short strings, so a whole list is compared at once. Most
 * tests play the server by passing messages to Receive and look at the state before and after. The
 * last one waits for real replies in a longer journey and measures the gold and diamonds gained.
 */
#include "model/messages/progress_messages.h"
#include "model/messages/session_messages.h"
#include "screens/campaign/login_rewards/login_reward_panels.h"
#include "screens/campaign/quests/quest_notification.h"
#include "screens/campaign/quests/quest_panel.h"
#include "screens/campaign/quests/quest_panel_object.h"
#include "standin/accounts/rewards.h"
#include "tests/fixtures/battle_test.h"
#include "tests/fixtures/journey_test.h"
#include "ui/cards/show_card_pack_panel.h"
#include "ui/rewards/currency_reward.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;
using standin::MakeReward;

// Complete means finished with the reward still waiting. Claimed quests count as complete too, so
// MakeQuest sets both flags for them.
enum class Stage { Open, Complete, Claimed };

Shared<Quest> MakeQuest(int32_t id, Stage stage, const char* chain = "", int32_t layer = 0, QuestType type = {}) {
    auto quest = Make<Quest>();
    quest->Identifier = id;
    quest->Factory = chain;
    quest->Layer = layer;
    quest->Type = type;
    quest->Title = "Pathfinder";
    quest->Description = "Clear 3 areas";
    quest->Complete = stage != Stage::Open;
    quest->Claimed = stage == Stage::Claimed;
    quest->Max = 5;
    quest->Current = quest->Complete ? 5 : 3;
    // The amount follows the identifier, so a reward on screen tells which quest it belongs to:
    // quest 5 shows 105.
    quest->RewardPool = {MakeReward(RewardType::Gold, 100 + id)};
    return quest;
}

// Claim is not set here, which makes this the notice of a finished quest. A reply to a claim sets
// it.
QuestCompleteModel Completion(QuestType type = QuestType::Daily) {
    return {.QuestId = 3,
            .Rewards = {MakeReward(RewardType::Diamonds, 25)},
            .QuestName = "Day of Glory",
            .QuestDescription = "Win 3 battles today",
            .QuestType = type};
}

class QuestsTest : public GameTest {
protected:
    /// Each visible row as its progress, its button's text and whether that can be used.
    Strings Rows() {
        // Gives the list time to take in the last tap or message before its rows are read.
        RunFrames(2);
        Strings rows;
        // "5/5 Claim!" is a full bar with a usable button and "3/5 Claim" one that cannot be
        // pressed yet. A dash stands for a hidden bar, as in the mail.
        for (const auto* row : Home().GetNode().FindAll<QuestPanelObject>()) {
            rows.push_back(fmt::format("{} {}{}", row->ProgressBar->IsActive() ? row->ProgressText->Text() : "-",
                                       row->Claim->Caption().Text(), row->Claim->IsInteractable() ? "!" : ""));
        }
        return rows;
    }

    // Reads the data behind the list in its sorted order, not the rows drawn from it.
    static std::vector<int32_t> Listed() {
        std::vector<int32_t> ids;
        for (const auto& item : Home().UiContainer->QuestPanel->Holder->Data) ids.push_back(item.Quest->Identifier);
        return ids;
    }

    /// The days of the open calendar: '-' darkened, '*' today, '.' to come.
    static std::string Days() {
        std::string days;
        for (const auto* day : Home().GetNode().FindAll<LoginRewardDay>()) {
            // Today's particles are tested first, so they win over darkening. With no calendar
            // open the result is an empty string.
            days += day->Particles->IsActive() ? '*' : day->Item->Darken->IsActive() ? '-' : '.';
        }
        return days;
    }

    // The message opens a calendar, but the marked day comes from the player's LoginRewardTracker,
    // which has to be set beforehand.
    void Grant(const char* key, const char* id) { Receive(DailyLoginRewardModel{.Key = key, .CallbackId = id}); }
    void TapAway() { Tap("\"Tap to close\""); }
};

TEST_F(QuestsTest, ListsEachChainsNextStepsAndMovesOnAfterAClaim) {
    // The entries are out of order and include a null, which has to be skipped. Chain A shows its
    // first claimable step, 1, and its first open one, 3, while 2 and 4 wait behind them. Quest 9
    // carries the same chain name but belongs to the dungeon kind, so it stays off this page.
    Account->CompleteQuests = {MakeQuest(3, Stage::Open, "A", 3),
                               MakeQuest(2, Stage::Complete, "A", 2),
                               MakeQuest(4, Stage::Open, "A", 4),
                               nullptr,
                               MakeQuest(1, Stage::Complete, "A", 1),
                               MakeQuest(8, Stage::Claimed, "B", 0),
                               MakeQuest(9, Stage::Complete, "A", 1, QuestType::Dungeon)};
    OpenHome();
    Tap("#QuestBtn");
    EXPECT_EQ(Listed(), (std::vector{1, 3, 8}));
    EXPECT_EQ(Rows(), (Strings{"5/5 Claim!", "3/5 Claim", "5/5 Claimed"}));
    // Matches are counted from 0, so @2 is the third row.
    EXPECT_EQ(Text("#Holder/Title@2"), "Good Company I");
    EXPECT_TRUE(IsVisible("#DungeonQuestBtn/Notification"));
    EXPECT_FALSE(IsVisible("#DailyQuestBtn/Notification"));

    Tap("#Holder/Claim");
    const auto claim = LastSent<QuestCompleteModel>();
    EXPECT_TRUE(claim.Claim && claim.QuestId == 1 && claim.PlayerId == Account->PlayerId);
    // The button changes as soon as the claim is sent, before any reply.
    EXPECT_EQ(Rows().front(), "5/5 Claimed");
    // 777 differs from the quest's own 101, so the panel must show what the reply brings. Step 2
    // then takes the place of step 1, which moves to the end.
    Receive(QuestCompleteModel{.QuestId = 1, .Rewards = {MakeReward(RewardType::Gold, 777)}, .Claim = true});
    EXPECT_EQ(Texts("#NotificationPanel"), (Strings{"REWARDS", "You recieved these rewards!", "777", "Tap to close"}));
    EXPECT_EQ(Listed(), (std::vector{2, 3, 8, 1}));
    // A reply for a quest that the player does not have must change nothing.
    Receive(QuestCompleteModel{.QuestId = 999, .Claim = true});
    TapAway();

    Tap("#DailyQuestBtn");
    Wait("\"There are no quests of this kind.\"");
    Tap("#DungeonQuestBtn");
    Tap("#QuestPanel/ExitBtn");
    EXPECT_FALSE(IsVisible("#PanelScreenFadeOut"));
    Tap("#QuestBtn");
    // The panel reopens on the kind that was showing when it was closed.
    EXPECT_EQ(Listed(), std::vector{9});
}

TEST_F(QuestsTest, AToastFadesByItselfOrLeadsToTheQuests) {
    OpenHome();
    // A notice without any content still lights the quest button but shows no toast.
    Receive(QuestCompleteModel{});
    EXPECT_TRUE(IsVisible("#QuestBtn/Notification"));
    EXPECT_EQ(Texts("#QuestNotificationPane"), Strings{});

    Receive(Completion());
    // The toast is still up after 3.8 seconds and gone after 6.2.
    Run(3.8f);
    EXPECT_EQ(Texts("#QuestNotificationPane"), (Strings{"Daily - Day of Glory", "Win 3 battles today", "25"}));
    Run(2.4f);
    EXPECT_EQ(Home().QuestNotificationPane->Content->ChildCount(), 0);

    Tap("#HeroesBtn");
    Receive(Completion(QuestType::Main));
    // From another panel the tap closes that panel, opens the quests and removes the toast.
    Tap("\"Day of Glory\"");
    EXPECT_TRUE(IsVisible("#QuestPanel"));
    EXPECT_FALSE(IsVisible("#HeroesPanel"));
    EXPECT_EQ(Home().QuestNotificationPane->Content->ChildCount(), 0);

    // A card pack brings a quest's toast, which shows over the reveal of the pack.
    Tap("#QuestPanel/ExitBtn");
    Home().ShowCardPackPanel->Show(Home().Player->CardCollection, Home());
    Receive(Completion(QuestType::Main));
    Tap("\"Day of Glory\"");
    EXPECT_TRUE(IsVisible("#QuestPanel"));
}

TEST_F(BattleTest, AQuestToastInBattleIsOnlyDismissedByATap) {
    OpenBattle();
    Receive(Completion());
    Tap("\"Daily - Day of Glory\"");
    // There is no quest panel to lead to in a battle, so the tap just clears the toast.
    EXPECT_EQ(Texts("#QuestNotificationPane"), Strings{});
}

TEST_F(QuestsTest, MissionsAreClaimedAndRedrawnFromTheNextAccount) {
    Account->MissionCollection = {MakeQuest(8, Stage::Claimed), MakeQuest(9, Stage::Open),
                                  MakeQuest(10, Stage::Complete)};
    OpenHome();
    Tap("#NewPlayerMissionButton");
    EXPECT_TRUE(IsVisible("#Mission20Holder"));
    EXPECT_EQ(Rows(), (Strings{"5/5 Claimed", "3/5 Claim", "5/5 Claim!"}));
    Tap("#Mission20Holder/Claim@2");
    EXPECT_EQ(LastSent<MissionClaimModel>().Mission->Identifier, 10);

    // Delivers the account again while the panel is open, so the rows must be rebuilt from the new
    // list.
    const auto load = [this](List<Shared<Quest>> missions) {
        Account->MissionCollection = std::move(missions);
        Receive(ResumePlayerProgressModel{.Player = Account});
    };
    List<Shared<Quest>> tooMany;
    // Identifiers 15 to 23 make nine missions, more than the seven that are drawn. The first has
    // no reward pool and must still get its row.
    for (int32_t id = 15; id < 24; ++id) tooMany.Add(MakeQuest(id, Stage::Complete));
    tooMany[0]->RewardPool = nullptr;
    load(tooMany);
    EXPECT_EQ(Rows(), Strings(7, "5/5 Claim!"));
    EXPECT_FALSE(IsVisible("#Mission20Holder"));
    load({MakeQuest(3, Stage::Complete)});
    EXPECT_TRUE(IsVisible("#Mission30Holder"));

    EXPECT_TRUE(IsVisible("#NewPlayerMissionButton/Notification"));
    // The badge stays while the panel is open and goes when it is closed.
    TapAway();
    EXPECT_FALSE(IsVisible("#NewPlayerMissionButton/Notification"));
    // A null list has to read as no missions.
    load(nullptr);
    Tap("#NewPlayerMissionButton");
    Wait("\"You have no missions.\"");
}

TEST_F(QuestsTest, RefusedMailCanBeClaimedAgain) {
    // The claimed entry and the null are left out, so quest 5 is the only mail shown.
    Account->MailList = {MakeQuest(4, Stage::Claimed), nullptr, MakeQuest(5, Stage::Complete)};
    OpenHome();
    Tap("#MailBtn");
    // Opening the mail clears its badge even though a reward is still waiting.
    EXPECT_FALSE(IsVisible("#Hud/MailBtn/Notification"));
    EXPECT_EQ(Texts("#MailPanel/Holder"), (Strings{"Pathfinder", "Clear 3 areas", "105", "Claim"}));
    Tap("#MailPanel/Claim");
    EXPECT_EQ(LastSent<MailClaimModel>().MailId, 5);
    EXPECT_EQ(Rows(), Strings{"- Claimed"});

    // The button already reads Claimed, so a refusal has to take the flag back for the second tap
    // to work.
    Receive(MailClaimModel{.Claim = false});
    EXPECT_FALSE(Home().Player->MailList.back()->Claimed);
    Tap("#MailPanel/Claim");
    Receive(MailClaimModel{.Claim = true});
    // The reply carries no rewards, so no reward panel opens. The claimed mail stays in view until
    // the panel is opened again.
    EXPECT_FALSE(IsVisible("#NotificationPanel"));
    EXPECT_EQ(Rows(), Strings{"- Claimed"});
    Tap("#MailPanel/ExitBtn");
    Tap("#MailBtn");
    Wait("\"You have no mail.\"");
}

TEST_F(QuestsTest, TheDailyCalendarMarksOnlyADayThatItHas) {
    OpenHome();
    const std::string unmarked(30, '.');
    // Day 1 stars the first of 30 places, and day 30 darkens 29 and stars the last. Days 0 and 31
    // lie outside the calendar, so nothing is marked or darkened.
    const std::pair<int32_t, std::string> cases[] = {
        {1, "*" + unmarked.substr(1)}, {30, std::string(29, '-') + "*"}, {0, unmarked}, {31, unmarked}};
    for (const auto& [day, expected] : cases) {
        Home().Player->LoginRewardTracker = {{"DailyLogin", day}};
        Grant("DailyLogin", std::to_string(day).c_str());
        EXPECT_EQ(Days(), expected) << day;
        TapAway();
        EXPECT_EQ(Days(), "");
    }
    // This callback id was used in the loop above, so the repeated grant opens nothing. Neither
    // does a key that has no calendar.
    Grant("DailyLogin", "30");
    Grant("Weekly", "new");
    EXPECT_EQ(Days(), "");
}

TEST_F(QuestsTest, TheCalendarsShowInTurnAndThenTheTutorialChainRuns) {
    Account->LoginRewardTracker = {{"DailyLogin", 2}, {"NewPlayer", 7}};
    OpenHome();
    Home().Player->PlayerName = "";
    // Both grants arrive before the first calendar is closed, so the second has to wait its turn.
    // Day 7 of 7 shows as six darkened days and a star.
    Grant("NewPlayer", "a");
    Grant("DailyLogin", "b");
    EXPECT_EQ(Days(), "------*");
    ExpectNoLayoutFaults();
    TapAway();
    EXPECT_EQ(Days(), "-*" + std::string(28, '.'));
    // The check is held back while a calendar is open, and the name panel follows once the last
    // one closes.
    Home().CheckForMainScreenTutorialEvents();
    EXPECT_FALSE(IsVisible("#NameSelectionPanel"));
    TapAway();
    EXPECT_TRUE(IsVisible("#NameSelectionPanel"));
}

TEST_F(JourneyTest, AVeteranCollectsTheDaysRewardAQuestAMissionAndMail) {
    // Has to be set before the home screen opens, since the calendar appears right after it.
    GetsLoginRewards = true;
    OpenHome();
    Wait("#DailyLoginPanel");
    ExpectNoLayoutFaults();
    Tap("\"Tap to close\"");
    EXPECT_TRUE(IsVisible("#QuestBtn/Notification"));

    const auto claimFirst = [this](const char* button, const char* claim) {
        // Copies the player by value, so the gains are differences against the state before the
        // tap. The panel is left open, and the caller has to close it before the next claim.
        const Player before = *Home().Player;
        Tap(button);
        ExpectNoLayoutFaults();
        Tap(claim);
        WaitForReply();
        return std::pair{Home().Player->Gold - before.Gold, Home().Player->Diamonds - before.Diamonds};
    };
    // The pair is gold first, then diamonds.
    EXPECT_EQ(claimFirst("#NewPlayerMissionButton", "#Mission10Holder/Claim"), std::pair(15000, 0));
    Wait("\"Claimed\"");
    Tap("\"Tap to close\"");
    EXPECT_EQ(claimFirst("#MailBtn", "#MailPanel/Claim"), std::pair(0, 300));
    Wait("\"REWARDS\"");
    Tap("\"Tap to close\"");
    Tap("#MailPanel/ExitBtn");
    EXPECT_EQ(claimFirst("#QuestBtn", "#QuestPanel/Claim"), std::pair(0, 600));
    Wait("\"REWARDS\"");
}

}  // namespace
}  // namespace game
