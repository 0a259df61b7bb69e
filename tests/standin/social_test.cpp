/*
 * Plays two signed-in players, Ann and Bob, through guilds, chat, lobbies and battles. Guild and
 * lobby requests go over their main connections, while chat and battle use connections of their
 * own. A chat connection speaks for a player once it has reported the private PlayerId; other
 * players see only the AccountId. To show that something did not arrive, the tests wait for a
 * later answer or line and then look at what came before it.
 */
#include "model/messages/battle_messages.h"
#include "model/messages/chat_messages.h"
#include "model/messages/guild_messages.h"
#include "model/messages/lobby_messages.h"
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
    // Takes only the guild from what the founding brings; the account update with the new balance
    // is left for a test to await.
    Shared<Guild> Found() {
        Ann.Send(CreateGuildModel{.GuildName = "Marsh Kings"});
        return Ann.Await<GetGuildModel>().Result;
    }

    template <class Model>
    Shared<Guild> Change(TestClient& client, const Model& request) {
        // The changed guild comes back as a GetGuildModel whatever the type of the request, so it
        // is awaited by that type.
        client.Send(request);
        return client.Await<GetGuildModel>().Result;
    }

    /// A chat connection of the player, as the client's presence report makes it, in that channel, and the channel's
    /// id.
    std::pair<TestClient&, int64_t> Join(const TestClient& player, ChannelType type, int64_t id = 0) {
        TestClient& chat = Connect(ServerKind::Chat);
        // Has to go first: the private PlayerId in this report ties the connection to the player,
        // while the join below names only the public id.
        chat.Send(UpdatePlayerStateModel{.PlayerId = player.Account->PlayerId, .PlayerStatus = PlayerStatus::Idle});
        const ConnectToChannelModel join{.ChannelId = id, .ChannelType = type, .PlayerId = player.Account->AccountId};
        return {chat, chat.Ask(join).ChannelId};
    }

    /// Opens a lobby of that battle, or takes a seat in the lobby of that id, and gives the lobby's id.
    static int64_t EnterLobby(TestClient& home, const char* level, int64_t id = 0) {
        // With an id of 0 the server chooses or opens the lobby, so callers need the id that comes
        // back.
        home.Send(MultiplayerLobbyChangePlayerModel{
            .Heroes = home.Account->HeroCollection, .LobbyId = id, .BattleData = level});
        return home.Await<MultiplayerLobbyModel>().LobbyId;
    }

    /// A battle connection that has entered the battle, and the battle's id.
    std::pair<TestClient&, int64_t> EnterBattle(const CreateGameModel& order) {
        TestClient& battle = Connect(ServerKind::Battle);
        // The order may be one that the server sent to the player's main connection or one that a
        // test made up.
        battle.Send(order);
        return {battle, battle.Await<GameCreatedModel>().GameId};
    }

    Shared<Guild> AdmitBob(const String& guildId) {
        Bob.Send(ApplyToGuildModel{.GuildId = guildId});
        // Bob's answer shows that his application has been handled. Without this wait Ann's
        // request, on another connection, could overtake it and find no application.
        Bob.Ask(GetAllGuildsModel{});
        // The newest application is the last, and the whole record goes back as the recruit.
        const auto applicant = Ann.Ask(GetGuildModel{}).Result->Applications.back();
        return Change(Ann, AddToGuildModel{.Recruit = applicant, .Add = true});
    }

    // Members are set up in the order they are declared, so both players have signed in before
    // their ids are read below and before a test begins.
    TestClient& Ann = SignIn("ann");
    TestClient& Bob = SignIn("bob");
    // The public ids, which other players may see. Account->PlayerId is the private one.
    const String AnnId = Ann.Account->AccountId, BobId = Bob.Account->AccountId;
};

TEST_F(TwoPlayersTest, RunAGuildByItsRanks) {
    const int32_t diamonds = Ann.Account->Diamonds;
    const String guildId = Found()->GuildId;
    // Founding a guild costs 100 diamonds, taken from the balance read before it.
    EXPECT_EQ(Ann.Await<ResumePlayerProgressModel>().Player->Diamonds, diamonds - 100);
    EXPECT_EQ(Bob.Refused(CreateGuildModel{.GuildName = "Marsh Kings"}), "A guild of that name already exists.");
    EXPECT_EQ(AdmitBob(guildId)->FindPlayer(BobId)->Authority, Rank::Recruit);
    EXPECT_EQ(Bob.Await<ResumePlayerProgressModel>().Player->GuildName, "Marsh Kings");

    // Bob is a recruit here, so he may not remove anyone, least of all the leader.
    EXPECT_EQ(Bob.Refused(KickFromGuildModel{.PlayerId = Ann.Account->PlayerId, .PlayerToKick = AnnId}),
              "Your rank does not allow that.");
    EXPECT_EQ(Ann.Refused(LeaveGuildModel{}), "Hand over the leadership first.");
    // Leader comes last, because that step hands Ann's own leadership to Bob and she could not
    // promote him afterwards.
    for (const Rank rank : {Rank::Lieutenant, Rank::Member, Rank::Leader}) {
        const auto guild = Change(Ann, GuildPromoteUserModel{.PromotingPlayerId = BobId, .NewAuthority = rank});
        EXPECT_EQ(guild->FindPlayer(BobId)->Authority, rank);
    }
    // Refused now that Bob leads. For the same reason she may leave below, which was refused while
    // she was leader.
    EXPECT_EQ(Ann.Refused(DisbandGuildModel{}), "Your rank does not allow that.");
    Ann.Ask(LeaveGuildModel{});

    Restart();
    TestClient& bob = SignIn("bob");
    // Both Ann's leaving and Bob's rank have to outlast the restart: he is the one member left and
    // may disband the guild.
    EXPECT_EQ(bob.Ask(GetGuildModel{}).Result->Players.Count(), 1);
    bob.Ask(DisbandGuildModel{});
    // The three that remain were not founded by this test.
    EXPECT_EQ(bob.Ask(GetAllGuildsModel{}).Result.Count(), 3);
}

TEST_F(TwoPlayersTest, GuildChatEndsForWhoeverIsKicked) {
    AdmitBob(Found()->GuildId);
    auto [ann, channel] = Join(Ann, ChannelType::Guild);
    TestClient& bob = Join(Bob, ChannelType::Guild).first;
    // The name in the line is made up; the server has to put the sender's real one in its place.
    const SendMessageModel line{
        .Message = "hi", .PlayerName = "Forged", .ChannelId = channel, .Type = ChannelType::Guild};
    ann.Ask(line);
    EXPECT_EQ(bob.Await<SendMessageModel>().PlayerName, Ann.Account->PlayerName);

    Change(Ann, KickFromGuildModel{.PlayerToKick = BobId});
    // Waits until the kick has reached Bob, so that Ann's next line is surely sent after it.
    Bob.Await<LeaveGuildModel>();
    ann.Ask(line);
    // Bob's answer comes after anything the channel had sent him, so if no line is there by now,
    // none was delivered.
    bob.Ask(ConnectToChannelModel{.ChannelType = ChannelType::Guild, .Disconnect = true});
    EXPECT_FALSE(bob.HasReceived(ModelType::SendMessage));
}

TEST_F(TwoPlayersTest, ChatSpeaksOnlyForAConnectionThatNamedThePrivateId) {
    Found();
    TestClient& bob = Join(Bob, ChannelType::Global).first;
    // Joining the global channel brings a line of its own, which has to be taken out before the
    // ones that matter.
    bob.Await<SendMessageModel>();
    // Everything that a stranger knows of Ann. Listening needs nothing.
    TestClient& stranger = Connect(ServerKind::Chat);
    // Gives Ann's public id where the private one belongs, so the connection does not become hers.
    stranger.Send(UpdatePlayerStateModel{.PlayerId = AnnId, .PlayerStatus = PlayerStatus::Idle});
    const int64_t global =
        stranger.Ask(ConnectToChannelModel{.ChannelType = ChannelType::Global, .PlayerId = AnnId}).ChannelId;
    // Neither this nor the next message is answered, so both are sent without waiting; the checks
    // at the end show that they had no effect.
    stranger.Send(ConnectToChannelModel{.ChannelType = ChannelType::Guild, .PlayerId = AnnId});
    stranger.Send(SendMessageModel{.Message = "forged", .PlayerId = AnnId, .ChannelId = global});

    TestClient& ann = Join(Ann, ChannelType::Global).first;
    ann.Send(SendMessageModel{.Message = "mine", .ChannelId = global});
    const SendMessageModel line = bob.Await<SendMessageModel>();
    // The forged line was sent first, so it would have been read here if it had been passed on.
    EXPECT_EQ(line.Message, "mine");
    // Ann named no id in her line; the server filled in her public one.
    EXPECT_EQ(line.PlayerId, AnnId);
    ann.Ask(ConnectToChannelModel{.ChannelType = ChannelType::Guild});
    EXPECT_FALSE(bob.HasReceived(ModelType::SendMessage));
    // The answer for the global channel was taken by Ask, so one found here could only be for the
    // guild.
    EXPECT_FALSE(stranger.HasReceived(ModelType::ConnectToChannel));
}

TEST_F(TwoPlayersTest, ChatJoinsWhatTheClientAskedBeforeReportingThePlayer) {
    Found();
    // The client asks for its channels as soon as the connection is up, and then repeats its presence report.
    TestClient& chat = Connect(ServerKind::Chat);
    // Names no player, and still gets an answer, since the global channel is open to listeners.
    chat.Ask(ConnectToChannelModel{.ChannelType = ChannelType::Global});
    // Takes out the list made while the connection was still nobody's, so that the one checked
    // below is newer.
    chat.Await<GetChannelOccupantsModel>();
    // Cannot be granted yet: only the report that follows proves who is asking. The server has to
    // remember the wish until then.
    chat.Send(ConnectToChannelModel{.ChannelType = ChannelType::Guild, .PlayerId = AnnId});
    chat.Send(UpdatePlayerStateModel{.PlayerId = Ann.Account->PlayerId, .PlayerStatus = PlayerStatus::Idle});

    EXPECT_EQ(chat.Await<ConnectToChannelModel>().ChannelType, ChannelType::Guild);
    GetChannelOccupantsModel global;
    do {
        // Lists for the guild channel may come in between and are skipped.
        global = chat.Await<GetChannelOccupantsModel>();
    } while (global.ChannelType != ChannelType::Global);
    // The report also adds Ann to the channel that she had joined without a name.
    EXPECT_TRUE(std::ranges::any_of(global.Players, [&](const auto& occupant) { return occupant->PlayerId == AnnId; }));
}

TEST_F(TwoPlayersTest, MeetInLobbyAndBattleWithoutLearningPrivateIds) {
    const int64_t party = EnterLobby(Ann, "1-15");
    TestClient& ann = Join(Ann, ChannelType::Party, party).first;
    TestClient& bob = Join(Bob, ChannelType::Global).first;
    bob.Await<SendMessageModel>();
    ann.Send(InvitePlayerToPartyModel{.PlayerIdToInvite = BobId, .PartyId = party});
    EXPECT_EQ(bob.Await<InvitePlayerToPartyModel>().PlayerName, Ann.Account->PlayerName);
    // Invited, Bob may listen in before he takes the seat.
    EXPECT_EQ(bob.Ask(ConnectToChannelModel{.ChannelId = party, .ChannelType = ChannelType::Party}).ChannelId, party);

    // A duel of the two.
    for (TestClient* home : {&Ann, &Bob}) {
        // Neither player gives a lobby id, so the server has to bring the two together by the
        // battle they chose.
        EnterLobby(*home, "200-1");
        home->Send(MultiplayerLobbyChangePlayerModel{.Status = MultiplayerChangePlayerStatus::Ready});
    }
    const int64_t game = EnterBattle(Ann.Await<CreateGameModel>()).second;
    // Each player got an order of their own, and both must lead into the same battle.
    EXPECT_EQ(EnterBattle(Bob.Await<CreateGameModel>()).second, game);

    const String secret = Ann.Account->PlayerId;
    // Needs no PlayerId, since Join has already tied this connection to Bob. Reporting a battle
    // also joins its channel.
    bob.Send(UpdatePlayerStateModel{.PlayerStatus = PlayerStatus::Battle, .GameId = game});
    EXPECT_EQ(bob.Await<ConnectToChannelModel>().ChannelId, game);
    ann.Send(UpdatePlayerStateModel{.PlayerId = secret, .PlayerStatus = PlayerStatus::Battle, .GameId = game});
    // Ann has to be in the channel before she speaks there.
    ann.Await<ConnectToChannelModel>();
    // Puts her private id into the line on purpose, to see that it is not handed on.
    ann.Send(SendMessageModel{.Message = "go", .PlayerId = secret, .ChannelId = game, .Type = ChannelType::Battle});
    // Collects as text everything that tells Bob about Ann: her line, the occupant lists, her
    // profile, the social page and the leaderboard.
    std::string seen = bob.Await<SendMessageModel>().JsonSerialize();
    while (bob.HasReceived(ModelType::GetChannelOccupants))
        seen += bob.Await<GetChannelOccupantsModel>().JsonSerialize();
    seen += Bob.Ask(ViewPlayerModel{.PlayerId = AnnId}).JsonSerialize() + Bob.Ask(SocialModel{}).JsonSerialize() +
            Bob.Ask(LeaderboardModel{}).JsonSerialize();
    // Makes sure that Ann really appears in the text; otherwise the next check would pass without
    // proving anything.
    EXPECT_NE(seen.find(AnnId), std::string::npos);
    EXPECT_EQ(seen.find(secret), std::string::npos);
}

TEST_F(TwoPlayersTest, PartyAndBattleChatAreClosedToOutsiders) {
    const int64_t party = EnterLobby(Ann, "1-15");
    TestClient& ann = Join(Ann, ChannelType::Party, party).first;
    // A battle of Ann's alone, started without a lobby, so Bob has no seat in it.
    const int64_t game = EnterBattle(CreateGameModel{.PlayerId = Ann.Account->PlayerId, .BattleData = "1-1"}).second;
    ann.Send(UpdatePlayerStateModel{
        .PlayerId = Ann.Account->PlayerId, .PlayerStatus = PlayerStatus::Battle, .GameId = game});
    EXPECT_EQ(ann.Await<ConnectToChannelModel>().ChannelId, game);

    // Bob knows both ids, and has signed his connection in.
    TestClient& bob = Join(Bob, ChannelType::Global).first;
    // The line that greets Bob in the global channel also gives him that channel's id.
    const int64_t global = bob.Await<SendMessageModel>().ChannelId;
    // Three attempts that should all come to nothing: joining the party, joining the battle
    // through a presence report, and inviting Ann to a party that Bob is not in.
    bob.Send(ConnectToChannelModel{.ChannelId = party, .ChannelType = ChannelType::Party, .PlayerId = BobId});
    bob.Send(UpdatePlayerStateModel{
        .PlayerId = Bob.Account->PlayerId, .PlayerStatus = PlayerStatus::Battle, .GameId = game});
    bob.Send(InvitePlayerToPartyModel{.PlayerIdToInvite = AnnId, .PartyId = party});
    for (const auto& [type, id] : {std::pair(ChannelType::Party, party), std::pair(ChannelType::Battle, game)}) {
        bob.Send(SendMessageModel{.Message = "overheard", .ChannelId = id, .Type = type});
        // Ann's line carries the name of its channel, so "Battle" is the last one she sends and
        // marks the end for the loop that reads her side.
        ann.Send(SendMessageModel{.Message = EnumName(type), .ChannelId = id, .Type = type});
    }
    // Goes to a channel Bob may use, and marks the end of what he has to read.
    bob.Send(SendMessageModel{.Message = "aloud", .ChannelId = global});

    // Any party or battle line that reached Bob would turn up before "aloud" and fail the check of
    // its type.
    for (SendMessageModel line; line.Message != "aloud";) {
        line = bob.Await<SendMessageModel>();
        EXPECT_EQ(line.Type, ChannelType::Global) << line.Message;
    }
    EXPECT_FALSE(bob.HasReceived(ModelType::ConnectToChannel));
    while (bob.HasReceived(ModelType::GetChannelOccupants)) {
        EXPECT_EQ(bob.Await<GetChannelOccupantsModel>().ChannelType, ChannelType::Global);
    }
    // Ann receives her own lines too. Bob's would stand among them if the server had let him
    // speak.
    for (SendMessageModel line; line.Message != "Battle";) {
        line = ann.Await<SendMessageModel>();
        EXPECT_NE(line.Message, "overheard");
    }
    // Looked at last, when the lines Bob sent after the invitation have been handled.
    EXPECT_FALSE(ann.HasReceived(ModelType::InvitePlayerToParty));
}

}  // namespace
}  // namespace standin
