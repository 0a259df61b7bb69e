#include "model/messages/chat_messages.h"
#include "model/messages/guild_messages.h"
#include "model/messages/social_messages.h"
#include "model/records/guild.h"
#include "model/records/simple_player.h"
#include "tests/standin/standin_fixture.h"

namespace standin {
namespace {

using namespace model;
using Rank = GuildAuthority;

class TwoPlayersTest : public VeteranTest {
protected:
    Shared<Guild> Found() {
        Ann.Send(CreateGuildModel{.GuildName = "Marsh Kings"});
        return Ann.Await<GetGuildModel>().Result;
    }

    template <class Model>
    Shared<Guild> Change(TestClient& client, const Model& request) {
        client.Send(request);
        return client.Await<GetGuildModel>().Result;
    }

    /// A chat connection of the player, as the client's presence report makes it, in that channel, and the channel's
    /// id.
    std::pair<TestClient&, int64_t> Join(const TestClient& player, ChannelType type, int64_t id = 0) {
        TestClient& chat = Connect(ServerKind::Chat);
        chat.Send(UpdatePlayerStateModel{.PlayerId = player.Account->PlayerId, .PlayerStatus = PlayerStatus::Idle});
        const ConnectToChannelModel join{.ChannelId = id, .ChannelType = type, .PlayerId = player.Account->AccountId};
        return {chat, chat.Ask(join).ChannelId};
    }

    Shared<Guild> AdmitBob(const String& guildId) {
        Bob.Send(ApplyToGuildModel{.GuildId = guildId});
        Bob.Ask(GetAllGuildsModel{});
        const auto applicant = Ann.Ask(GetGuildModel{}).Result->Applications.back();
        return Change(Ann, AddToGuildModel{.Recruit = applicant, .Add = true});
    }

    TestClient& Ann = SignIn("ann");
    TestClient& Bob = SignIn("bob");
    const String AnnId = Ann.Account->AccountId, BobId = Bob.Account->AccountId;
};

TEST_F(TwoPlayersTest, RunAGuildByItsRanks) {
    const int32_t diamonds = Ann.Account->Diamonds;
    const String guildId = Found()->GuildId;
    EXPECT_EQ(Ann.Await<ResumePlayerProgressModel>().Player->Diamonds, diamonds - 100);
    EXPECT_EQ(Bob.Refused(CreateGuildModel{.GuildName = "Marsh Kings"}), "A guild of that name already exists.");
    EXPECT_EQ(AdmitBob(guildId)->FindPlayer(BobId)->Authority, Rank::Recruit);
    EXPECT_EQ(Bob.Await<ResumePlayerProgressModel>().Player->GuildName, "Marsh Kings");

    EXPECT_EQ(Bob.Refused(KickFromGuildModel{.PlayerId = Ann.Account->PlayerId, .PlayerToKick = AnnId}),
              "Your rank does not allow that.");
    EXPECT_EQ(Ann.Refused(LeaveGuildModel{}), "Hand over the leadership first.");
    for (const Rank rank : {Rank::Lieutenant, Rank::Member, Rank::Leader}) {
        const auto guild = Change(Ann, GuildPromoteUserModel{.PromotingPlayerId = BobId, .NewAuthority = rank});
        EXPECT_EQ(guild->FindPlayer(BobId)->Authority, rank);
    }
    EXPECT_EQ(Ann.Refused(DisbandGuildModel{}), "Your rank does not allow that.");
    Ann.Ask(LeaveGuildModel{});

    Restart();
    TestClient& bob = SignIn("bob");
    EXPECT_EQ(bob.Ask(GetGuildModel{}).Result->Players.Count(), 1);
    bob.Ask(DisbandGuildModel{});
    EXPECT_EQ(bob.Ask(GetAllGuildsModel{}).Result.Count(), 3);
}

TEST_F(TwoPlayersTest, GuildChatEndsForWhoeverIsKicked) {
    AdmitBob(Found()->GuildId);
    auto [ann, channel] = Join(Ann, ChannelType::Guild);
    TestClient& bob = Join(Bob, ChannelType::Guild).first;
    const SendMessageModel line{
        .Message = "hi", .PlayerName = "Forged", .ChannelId = channel, .Type = ChannelType::Guild};
    ann.Ask(line);
    EXPECT_EQ(bob.Await<SendMessageModel>().PlayerName, Ann.Account->PlayerName);

    Change(Ann, KickFromGuildModel{.PlayerToKick = BobId});
    Bob.Await<LeaveGuildModel>();
    ann.Ask(line);
    bob.Ask(ConnectToChannelModel{.ChannelType = ChannelType::Guild, .Disconnect = true});
    EXPECT_FALSE(bob.HasReceived(ModelType::SendMessage));
}

TEST_F(TwoPlayersTest, ChatSpeaksOnlyForAConnectionThatNamedThePrivateId) {
    Found();
    TestClient& bob = Join(Bob, ChannelType::Global).first;
    bob.Await<SendMessageModel>();
    // Everything that a stranger knows of Ann. Listening needs nothing.
    TestClient& stranger = Connect(ServerKind::Chat);
    stranger.Send(UpdatePlayerStateModel{.PlayerId = AnnId, .PlayerStatus = PlayerStatus::Idle});
    const int64_t global =
        stranger.Ask(ConnectToChannelModel{.ChannelType = ChannelType::Global, .PlayerId = AnnId}).ChannelId;
    stranger.Send(ConnectToChannelModel{.ChannelType = ChannelType::Guild, .PlayerId = AnnId});
    stranger.Send(SendMessageModel{.Message = "forged", .PlayerId = AnnId, .ChannelId = global});

    TestClient& ann = Join(Ann, ChannelType::Global).first;
    ann.Send(SendMessageModel{.Message = "mine", .ChannelId = global});
    const SendMessageModel line = bob.Await<SendMessageModel>();
    EXPECT_EQ(line.Message, "mine");
    EXPECT_EQ(line.PlayerId, AnnId);
    ann.Ask(ConnectToChannelModel{.ChannelType = ChannelType::Guild});
    EXPECT_FALSE(bob.HasReceived(ModelType::SendMessage));
    EXPECT_FALSE(stranger.HasReceived(ModelType::ConnectToChannel));
}

TEST_F(TwoPlayersTest, ChatJoinsWhatTheClientAskedBeforeReportingThePlayer) {
    Found();
    // The client asks for its channels as soon as the connection is up, and then repeats its presence report.
    TestClient& chat = Connect(ServerKind::Chat);
    chat.Ask(ConnectToChannelModel{.ChannelType = ChannelType::Global});
    chat.Await<GetChannelOccupantsModel>();
    chat.Send(ConnectToChannelModel{.ChannelType = ChannelType::Guild, .PlayerId = AnnId});
    chat.Send(UpdatePlayerStateModel{.PlayerId = Ann.Account->PlayerId, .PlayerStatus = PlayerStatus::Idle});

    EXPECT_EQ(chat.Await<ConnectToChannelModel>().ChannelType, ChannelType::Guild);
    GetChannelOccupantsModel global;
    do {
        global = chat.Await<GetChannelOccupantsModel>();
    } while (global.ChannelType != ChannelType::Global);
    EXPECT_TRUE(std::ranges::any_of(global.Players, [&](const auto& occupant) { return occupant->PlayerId == AnnId; }));
}

TEST_F(TwoPlayersTest, MeetInLobbyAndBattleWithoutLearningPrivateIds) {
    TestClient& ann = Join(Ann, ChannelType::Party, 5).first;
    TestClient& bob = Join(Bob, ChannelType::Global).first;
    bob.Await<SendMessageModel>();
    ann.Send(InvitePlayerToPartyModel{.PlayerIdToInvite = BobId, .PartyId = 5});
    EXPECT_EQ(bob.Await<InvitePlayerToPartyModel>().PlayerName, Ann.Account->PlayerName);

    const String secret = Ann.Account->PlayerId;
    bob.Send(UpdatePlayerStateModel{.PlayerStatus = PlayerStatus::Battle, .GameId = 8});
    EXPECT_EQ(bob.Await<ConnectToChannelModel>().ChannelId, 8);
    ann.Send(UpdatePlayerStateModel{.PlayerId = secret, .PlayerStatus = PlayerStatus::Battle, .GameId = 8});
    ann.Await<ConnectToChannelModel>();
    ann.Send(SendMessageModel{.Message = "go", .PlayerId = secret, .ChannelId = 8, .Type = ChannelType::Battle});
    std::string seen = bob.Await<SendMessageModel>().JsonSerialize();
    while (bob.HasReceived(ModelType::GetChannelOccupants))
        seen += bob.Await<GetChannelOccupantsModel>().JsonSerialize();
    seen += Bob.Ask(ViewPlayerModel{.PlayerId = AnnId}).JsonSerialize() + Bob.Ask(SocialModel{}).JsonSerialize() +
            Bob.Ask(LeaderboardModel{}).JsonSerialize();
    EXPECT_NE(seen.find(AnnId), std::string::npos);
    EXPECT_EQ(seen.find(secret), std::string::npos);
}

}  // namespace
}  // namespace standin
