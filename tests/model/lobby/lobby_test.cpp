/*
 * Drives a multiplayer lobby directly, without a network, and judges it by the messages its peers
 * receive. Peers made by PeerOf share one Inboxes object, which parses and keeps each message
 * under the peer's id. Tests act on the lobby by a member's token and then read the newest message
 * through SeenBy, so a change shows only once the lobby has sent it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "model/lobby/multiplayer_lobby_object.h"
#include "model/messages/battle_messages.h"
#include "model/messages/model_type.h"
#include "model/records/player.h"

namespace model {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps what each peer was sent.
struct Inboxes : IPeerConnection {
    // Messages are appended, so the last one is the newest state a peer knows.
    bool Send(int32_t peerId, std::string_view data, DeliveryMethod) override {
        Received[peerId].push_back(BaseModel2::GetBaseObjectFromString(std::string(data)));
        return true;
    }
    bool Disconnect(int32_t) override { return true; }

    std::map<int32_t, List<BaseModel2>> Received;
};

// The three ids differ, so a test can tell which of them the lobby used: its methods take the
// token, while members are shown the account id.
Player Named(const std::string& name) {
    Player player;
    player.PlayerId = name + "-id";
    player.Token = name + "-token";
    player.AccountId = name + "-account";
    return player;
}

Shared<Hero> HeroOf(int32_t identifier) {
    auto hero = Make<Hero>();
    hero->Identifier = identifier;
    return hero;
}

/// Ann (peer 1), who came with heroes 1 and 2, and Bob (peer 2) in a dungeon lobby for two.
class LobbyTest : public testing::Test {
protected:
    // Runs after the lobby member has been built with Ann, so Bob always comes second in the list
    // of players.
    LobbyTest() { lobby.AddPlayer(Named("bob"), PeerOf(2)); }

    TNetPeer PeerOf(int32_t id) const { return {ServerType::TcplinkServer, inboxes, id, 0}; }
    // Reads the newest message as a lobby, so the peer must have received at least one and the
    // last must be of that kind.
    MultiplayerLobbyModel SeenBy(int32_t peer) const {
        return inboxes->Received[peer].back().GetJsonObject<MultiplayerLobbyModel>();
    }
    std::vector<int32_t> HeroIds() const {
        std::vector<int32_t> ids;
        for (const auto& hero : SeenBy(2).ActiveHeroes) ids.push_back(hero->Identifier);
        return ids;
    }

    // Must stay declared above the lobby: members are built in this order, and the lobby's
    // initializer calls PeerOf, which copies this pointer.
    std::shared_ptr<Inboxes> inboxes = std::make_shared<Inboxes>();
    MultiplayerLobbyObject lobby{Named("ann"),        PeerOf(1),       "300-1",
                                 BattleMode::Dungeon, LobbyLimit::Two, {HeroOf(1), HeroOf(2)}};
};

TEST_F(LobbyTest, MembersSeeEachOtherByAccountAndAFullLobbyRefuses) {
    // Two places are taken, so a third player is turned away and is sent nothing.
    EXPECT_FALSE(lobby.AddPlayer(Named("cy"), PeerOf(3)));
    EXPECT_THAT(inboxes->Received[3], IsEmpty());

    const auto seen = SeenBy(1);
    EXPECT_EQ(seen.LobbyId, lobby.LobbyId);
    ASSERT_EQ(seen.Players.Count(), 2);
    EXPECT_EQ(seen.Players[1]->PlayerId, "bob-account");
    EXPECT_THAT(seen.Players[0]->ActiveHeroes, ElementsAre(1, 2));
}

TEST_F(LobbyTest, ChangingHeroesOrReconnectingEndsReadiness) {
    // The order matters: the second change removes the hero added by the first, and the last moves
    // Bob to peer 9.
    const std::function<void()> changes[] = {[&] { lobby.AddHero(HeroOf(3), "bob-token"); },
                                             [&] { lobby.RemoveHero(3, "bob-token"); },
                                             [&] { lobby.Reconnect("bob-token", PeerOf(9)); }};
    for (const auto& change : changes) {
        // False because Ann is not ready. Bob declares himself ready anew in each round, so each
        // change has to reset him by itself.
        EXPECT_FALSE(lobby.PlayerReady("bob-token"));
        EXPECT_EQ(SeenBy(1).Players[1]->ReadyCheck, MultiplayerReady::Ready);
        change();
        EXPECT_EQ(SeenBy(1).Players[1]->ReadyCheck, MultiplayerReady::Not_Ready);
    }
    EXPECT_EQ(inboxes->Received[9].Count(), 1);
}

TEST_F(LobbyTest, AMemberRemovesOnlyTheirOwnHero) {
    // Bob's hero has the same identifier as one of Ann's. His request for 2 changes nothing, and
    // his request for 1 takes away his own and leaves hers.
    lobby.AddHero(HeroOf(1), "bob-token");
    lobby.RemoveHero(2, "bob-token");
    lobby.RemoveHero(1, "bob-token");
    EXPECT_THROW(lobby.AddHero(HeroOf(5), "stranger"), NullError);
    // Sends the state again, so that the checks read the lobby as it is after all the calls.
    lobby.Send();
    EXPECT_THAT(HeroIds(), ElementsAre(1, 2));
    EXPECT_THAT(SeenBy(2).Players[1]->ActiveHeroes, IsEmpty());
}

TEST_F(LobbyTest, ALeaverTakesTheirHeroesUnderEitherId) {
    lobby.AddHero(HeroOf(3), "ann-token");
    lobby.AddHero(HeroOf(4), "bob-token");
    // Heroes 1 and 2 came with Ann at the start and 3 was added later; all three go, and only
    // Bob's 4 remains.
    lobby.RemovePlayer("ann-token");
    EXPECT_THAT(HeroIds(), ElementsAre(4));
    EXPECT_EQ(SeenBy(2).Players.Count(), 1);
}

TEST_F(LobbyTest, ADungeonStartsWhenAllAreReadyAndIsRebuiltFromTheOrder) {
    lobby.PlayerReady("ann-token");
    // Drops the earlier messages, so that the one left for each peer was caused by Bob's
    // readiness.
    inboxes->Received.clear();
    EXPECT_TRUE(lobby.PlayerReady("bob-token"));
    for (const int32_t peer : {1, 2}) {
        ASSERT_EQ(inboxes->Received[peer].Count(), 1);
        EXPECT_EQ(inboxes->Received[peer][0].ModelType, ModelType::CreateGame);
    }
    const auto order = inboxes->Received[2][0].GetJsonObject<CreateGameModel>();
    // Each peer gets an order of its own: Bob's carries his token and his peer id.
    EXPECT_EQ(order.PlayerId, "bob-token");
    EXPECT_EQ(order.NetPeerId, 2);

    // Only Bob is connected in the rebuilt lobby. Ann still holds her place, so Cy is refused, and
    // the lobby is not ready until she connects.
    MultiplayerLobbyObject rebuilt(*order.Lobby, PeerOf(7), order.PlayerId);
    EXPECT_EQ(rebuilt.LobbyId, lobby.LobbyId);
    EXPECT_FALSE(rebuilt.AddPlayer(Named("cy"), PeerOf(3)));
    EXPECT_FALSE(rebuilt.IsReady());
    rebuilt.ConnectPlayer("ann-token", PeerOf(8));
    EXPECT_TRUE(rebuilt.IsReady());
}

TEST_F(LobbyTest, AReadyDuelIsOnlyAnnounced) {
    // Cy fills this lobby alone, so PlayerReady returns true at once. Yet the last message is the
    // lobby itself and not an order to create a game.
    MultiplayerLobbyObject duel(Named("cy"), PeerOf(3), "200-1", BattleMode::Duel, LobbyLimit::One);
    EXPECT_TRUE(duel.PlayerReady("cy-token"));
    EXPECT_EQ(inboxes->Received[3].back().ModelType, ModelType::MultiplayerLobby);
}

}  // namespace
}  // namespace model
