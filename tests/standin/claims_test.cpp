/*
 * Claims quests, missions, mail and login rewards through a signed-in client and checks that each
 * pays once and pays the right amount. The tests arrange the player's state, send the claim, then
 * reload the account, so that totals come from the server's record and not from the reply.
 */
#include "model/messages/progress_messages.h"
#include "standin/accounts/rewards.h"
#include "tests/standin/standin_fixture.h"

namespace standin {
namespace {

using namespace model;

TEST_F(StandinTest, AQuestIsAnnouncedAndPaysOnlyOnceAndOnlyWhenComplete) {
    TestClient& client = SignIn();
    const QuestCompleteModel claim{.QuestId = 1, .Claim = true};
    // The balance is noted first, so the final check covers the refused claims as well as the paid
    // one.
    const int32_t diamonds = client.Account->Diamonds;
    client.Refused(claim);

    // Level 3 completes the quest. Two announcements follow, and the second carries QuestId 0.
    Arrange(client, [](Player& player) { player.Level = 3; });
    EXPECT_EQ(client.Await<QuestCompleteModel>().QuestName, "Rising Star I");
    EXPECT_EQ(client.Await<QuestCompleteModel>().QuestId, 0);
    EXPECT_TRUE(client.Ask(claim).Claim);
    client.Refused(claim);
    EXPECT_EQ(client.Reload().Diamonds, diamonds + 100);
}

TEST_F(VeteranTest, MissionsPayTheServersRewardsAndLeadToTheNextSet) {
    TestClient& client = SignIn();
    // Keeps the record from before the claims; Reload below supplies the one to compare it with.
    const PlayerRef before = client.Account;
    for (const auto& mission : before->MissionCollection) {
        // The client asks for a million gold per mission, yet the total gain is 15000, so the pool
        // it sends is not used.
        mission->RewardPool = {MakeReward(RewardType::Gold, 1'000'000)};
        client.Send(MissionClaimModel{.Mission = mission});
        client.Await<ResumePlayerProgressModel>();
    }
    // The old set is gone once all of it has been claimed, so its first mission is refused, as is
    // a request with no mission.
    client.Refused(MissionClaimModel{.Mission = before->MissionCollection.front()});
    client.Refused(MissionClaimModel{});
    EXPECT_EQ(client.Reload().Gold, before->Gold + 15000);
    EXPECT_EQ(client.Account->MissionCollection.front()->Identifier, 8);
}

TEST_F(StandinTest, MailIsClaimedOnceAndALevelThatItBringsIsAnnounced) {
    TestClient& client = SignIn();
    Arrange(client, [](Player& player) {
        SendMail(player, "Gift", "", {MakeReward(RewardType::Exp, 500), MakePieceReward(RewardType::Equipment, 73)});
    });
    const MailClaimModel claim{.MailId = client.Account->MailList.back()->Identifier, .Claim = true};
    // The levels passed bring their gifts, among them a pair of items.
    EXPECT_EQ(client.Ask(claim).EquipmentGained.Count(), 1 + 2);
    EXPECT_TRUE(client.HasReceived(ModelType::LevelUp));
    // A repeated claim gets an answer with Claim unset instead of a refusal.
    EXPECT_FALSE(client.Ask(claim).Claim);
}

TEST_F(StandinTest, EachDaysFirstSignInMovesTheCalendarsOn) {
    // Empties the event list and disconnects, so that the next call is a new sign-in and any
    // events found then are new.
    const auto signIn = [this] {
        TestClient& client = SignIn();
        Arrange(client, [](Player& player) { player.EventList.Clear(); });
        client.Disconnect();
        return client.Account;
    };
    EXPECT_EQ(SignIn().Account->EventList.Count(), 2);
    // This is the second sign-in of the same day, and the total holds only one payment of 100000.
    EXPECT_EQ(signIn()->Gold, 5000 + 100000);

    // Signs in on each of the 30 days without a gap; the sign-in after the longer pause then finds
    // the tracker at 1.
    for (int day = 2; day <= 30; ++day) {
        Clock.Advance(TimeSpan::FromDays(1));
        signIn();
    }
    Clock.Advance(TimeSpan::FromDays(5));
    const PlayerRef player = SignIn().Account;
    EXPECT_EQ(player->LoginRewardTracker.Get("DailyLogin"), 1);
    // The sum is 2005000, which includes the sign-in after the pause.
    EXPECT_EQ(player->Gold, 5000 + 5 * 100000 + 1000000 + 500000);
    EXPECT_EQ(player->EventList.Count(), 1);
}

}  // namespace
}  // namespace standin
