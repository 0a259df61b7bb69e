#include "standin/battle/battle_server.h"

#include "model/lobby/multiplayer_lobby_object.h"
#include "model/messages/battle_messages.h"
#include "model/messages/lobby_messages.h"
#include "model/messages/social_messages.h"
#include "model/records/hero.h"
#include "model/records/quest.h"
#include "model/records/rankings.h"
#include "model/records/reward.h"
#include "model/values/strong_random.h"
#include "standin/battle/level.h"
#include "tests/standin/standin_fixture.h"

namespace standin {
namespace {

using namespace model;
using Clients = std::vector<TestClient*>;

class BattleServerTest : public StandinTest {
public:
    // Every battle the realm finishes adds to Results, so a test can check the outcome even when
    // the client has already left. A pace of 0 sends messages without waiting for animations.
    explicit BattleServerTest(bool veteran = false, double pace = 0) : StandinTest(veteran, Protocol::Tcp, pace) {
        OnBattleResult(Realm(), [this](const BattleResult& result) { Results.push_back(result); });
    }

    // The battle gets its own connection, and the home one stays open. An empty lobby model marks
    // the order as coming from a lobby; the server must already have such a battle waiting, or it
    // closes the connection.
    TestClient& Order(const TestClient& home, const char* level, bool fromLobby = false) {
        TestClient& client = Connect(ServerKind::Battle);
        client.Send(CreateGameModel{.PlayerId = home.Account->PlayerId,
                                    .BattleData = level,
                                    .Lobby = fromLobby ? Make<MultiplayerLobbyModel>() : nullptr});
        return client;
    }

    /// Each member brings their first three heroes.
    void StartLobby(const Clients& homes, const char* level, BattleMode mode) {
        MultiplayerLobbyObject lobby(level, mode, LobbyLimit::Two);
        for (const TestClient* home : homes) {
            const auto member = Make<Peer>();
            member->Player = home->Account->GetSimple();
            for (size_t i = 0; i < 3; ++i) member->Heroes.Add(home->Account->HeroCollection[i]->Identifier);
            lobby.Peers.Add(member);
        }
        StartLobbyBattle(Realm(), lobby);
    }

    /// Ends every turn on full auto, and returns the first client's result.
    GameEndModel PlayOut(const Clients& clients) {
        TestClient& first = *clients[0];
        while (!first.HasReceived(ModelType::GameEnd)) {
            // Waits for either message, because the battle may end during the other side's turn.
            // The check that follows keeps Await from waiting for a turn that will not come, and
            // turns of the right team are read and skipped.
            Until([&] { return first.HasReceived(ModelType::StartTurn) || first.HasReceived(ModelType::GameEnd); });
            if (!first.HasReceived(ModelType::StartTurn) || first.Await<StartTurnModel>().TeamTurn != Team::Left)
                continue;
            // In a shared battle each partner has to end the turn, so all clients send it. The
            // final message is taken from the first client alone; a test reads the others' itself.
            for (TestClient* client : clients) client->Send(EndTurnModel{.AutoPlay = AutoBattleToggleValue::Full});
        }
        return first.Await<GameEndModel>();
    }

    // A fixed seed makes the course of the battles repeatable, which the expected wins depend on.
    const ScopedRandom Random{1};
    std::vector<BattleResult> Results;
};

class VeteranBattleTest : public BattleServerTest {
public:
    VeteranBattleTest() : BattleServerTest(true) {}
};

class PacedBattleTest : public BattleServerTest {
public:
    PacedBattleTest() : BattleServerTest(false, 1) {}
};

TEST_F(BattleServerTest, TheFirstBattleFollowsTheGuideAndIsRemembered) {
    TestClient& home = SignIn();
    TestClient& client = Order(home, "1-1");
    const auto created = client.Await<GameCreatedModel>();
    ASSERT_EQ(created.Players.Count(), 2);
    EXPECT_EQ(created.Players[0]->PlayerId, home.Account->PlayerId);
    EXPECT_EQ(created.Players[1]->X, 14);

    client.Send(SpawnHeroModel{.HeroElementId = created.HeroHand[0]->ElementId, .X = 1});
    const auto jin = client.Await<SpawnHeroModel>().Hero;
    EXPECT_EQ(jin->Identifier, 4);
    // The hero that takes the field has a different costume from the one shown for the player's
    // commander, so the two must not be filled from the same value.
    EXPECT_NE(jin->Costume, created.Players[0]->PlayerModelCostume);
    EXPECT_EQ(jin->PlayerId, home.Account->PlayerId);
    client.Send(CardActivatedModel{.HeroElementId = jin->ElementId, .CardElementId = created.Hand[0]->ElementId});
    EXPECT_EQ(client.Await<CardActivatedModel>().Card->Identifier, 1);

    const GameEndModel end = PlayOut({&client});
    EXPECT_TRUE(end.Win);
    EXPECT_EQ(end.NextBattle, "1-2");
    EXPECT_EQ(end.Heroes.Count(), 4);
    EXPECT_EQ(end.Player->Level, 2);
    home.Await<LevelUpModel>();

    // After the restart the win must come from storage and not from the memory of the running
    // server.
    Restart();
    EXPECT_EQ(SignIn().Account->GetStoryComplete("1-1"), 1);
}

TEST_F(BattleServerTest, LeavingIsALossThatKeepsTheEntryCost) {
    TestClient& home = SignIn();
    // Level 1-2 opens once 1-1 is won. The stamina is read after this step, so the difference of 4
    // is the entry cost alone.
    Arrange(home, [](Player& player) { player.IterateStoryComplete("1-1"); });
    const int32_t stamina = home.Account->Stamina;
    TestClient& client = Order(home, "1-2");
    // The battle must have begun before the client leaves, so that the departure counts as a loss.
    // The server notices it some time later, hence the wait for a result.
    client.Await<StartTurnModel>();
    client.Disconnect();
    Until([&] { return !Results.empty(); });
    EXPECT_FALSE(Results[0].Win);
    EXPECT_EQ(home.Reload().Stamina, stamina - 4);
    EXPECT_EQ(home.Account->GetStoryComplete("1-2"), 0);
}

TEST_F(BattleServerTest, AnOrderThatCannotBeMetClosesTheConnection) {
    TestClient& home = SignIn();
    Arrange(home, [](Player& player) {
        player.Stamina = 0;
        player.IterateStoryComplete("1-1");
    });
    TestClient& stranger = Connect(ServerKind::Battle);
    // Uses the account id, which other players may see, where the private player id is required.
    stranger.Send(CreateGameModel{.PlayerId = home.Account->AccountId, .BattleData = "1-1"});
    const auto expectClosed = [&](const TestClient& client) {
        Until([&] { return client.IsClosed; });
        EXPECT_FALSE(client.HasReceived(ModelType::GameCreated));
    };
    expectClosed(stranger);
    // Three more refusals: 1-2 is open but there is no stamina for it, 9-9 does not exist, and 1-1
    // claims to come from a lobby that was not started.
    expectClosed(Order(home, "1-2"));
    expectClosed(Order(home, "9-9"));
    expectClosed(Order(home, "1-1", true));
}

TEST_F(PacedBattleTest, MessagesWaitForAnimationsAndAnEarlyTapCannotEndTheNextTurn) {
    TestClient& home = SignIn();
    TestClient& client = Order(home, "1-1");
    client.Await<StartTurnModel>();
    client.Send(EndTurnModel{.AutoPlay = AutoBattleToggleValue::Full});
    // This is the early tap: it arrives while the first turn is still being played out, and must
    // not be kept and applied to the player's next turn.
    client.Send(EndTurnModel{});
    client.Send(TutorialSaveModel{.Key = "FirstBattle"});
    // Messages on one connection are handled in order, so once the tutorial entry is stored both
    // turn endings before it have been dealt with. The clock has not moved, so the first spawn may
    // be out but the movement after it must still be held back.
    Until([&] { return Realm().Accounts.All()[0]->GetTutorialComplete("FirstBattle"); });
    client.Await<SpawnHeroModel>();
    EXPECT_FALSE(client.HasReceived(ModelType::UnitMove));

    // The time passes in steps of one second with a poll after each, so that messages depending on
    // earlier ones can fall due in turn.
    for (int32_t second = 0; second < 60; ++second) {
        Clock.Advance(TimeSpan::FromSeconds(1));
        Realm().Poll();
    }
    EXPECT_EQ(client.Await<StartTurnModel>().TeamTurn, Team::Right);
    EXPECT_EQ(client.Await<StartTurnModel>().Turn, 2);
    // A spawn without a hero gives the server something to answer in turn 2. When the hand updates
    // are in and no further turn has started, the early tap has had no effect.
    client.Send(SpawnHeroModel{});
    client.Await<UpdateHandModel>();
    client.Await<UpdateHandModel>();
    EXPECT_FALSE(client.HasReceived(ModelType::StartTurn));
}

TEST_F(VeteranBattleTest, PartnersShareADungeonWithoutSeeingEachOthersPrivateIds) {
    const Clients homes{&SignIn("one"), &SignIn("two")};
    StartLobby(homes, "1-15", BattleMode::Dungeon);
    const Clients clients{&Order(*homes[0], "1-15", true), &Order(*homes[1], "1-15", true)};
    for (size_t i = 0; i < 2; ++i) {
        const auto created = clients[i]->Await<GameCreatedModel>();
        EXPECT_EQ(created.Players[i]->PlayerId, homes[i]->Account->PlayerId);
        // The partner's private id must not occur anywhere in the message, whichever field might
        // carry it.
        EXPECT_THAT(created.JsonSerialize(), testing::Not(testing::HasSubstr(homes[1 - i]->Account->PlayerId)));
        // Sending the game id back tells the server that this client has loaded the battle.
        clients[i]->Send(GameCreatedModel{.GameId = created.GameId});
    }
    EXPECT_EQ(PlayOut(clients).EquipmentGained.Count(), 1);
    EXPECT_EQ(clients[1]->Await<GameEndModel>().EquipmentGained.Count(), 1);
}

TEST_F(VeteranBattleTest, ADuelIsTimedAndWonByWhoeverStays) {
    const Clients homes{&SignIn("one"), &SignIn("two")};
    StartLobby(homes, "200-1", BattleMode::Duel);
    TestClient& left = Order(*homes[0], "200-1", true);
    TestClient& right = Order(*homes[1], "200-1", true);
    EXPECT_EQ(right.Await<GameCreatedModel>().MyTeam, Team::Right);
    EXPECT_TRUE(left.Await<StartTurnModel>().IsTimed);
    // The clock moves 79 seconds in all, with a poll after each part, and the left side's turn is
    // then ended for it.
    for (const double seconds : {45, 34}) {  // neither reports its battlefield, and the left one dawdles
        Clock.Advance(TimeSpan::FromSeconds(seconds));
        Realm().Poll();
    }
    EXPECT_EQ(right.Await<EndTurnModel>().Turn, Team::Left);

    left.Disconnect();
    const auto end = right.Await<GameEndModel>();
    EXPECT_TRUE(end.Win);
    // The home account still holds the copy from before the duel, so the new total must be one key
    // lower. The player who left is read again from the server to see the loss.
    EXPECT_EQ(end.Player->ArenaKeys, homes[1]->Account->ArenaKeys - 1);
    EXPECT_EQ(homes[0]->Reload().GetAchievement("DuelLoseCounter"), 1);
}

TEST_F(VeteranBattleTest, TheWorldBossOutlastsAPlayerWhoseDamageCounts) {
    TestClient& home = SignIn();
    TestClient& client = Order(home, "999-1");
    const GameEndModel end = PlayOut({&client});
    // The boss is not beaten, yet the battle counts as won; what matters is the damage, which must
    // be the same in the message and in the reported result.
    EXPECT_TRUE(end.Win);
    EXPECT_GT(end.WorldBossDamage, 0);
    EXPECT_EQ(Results.at(0).DamageToCommanders, end.WorldBossDamage);
    EXPECT_EQ(end.Player->DailyDungeonTracker.Get("999-1"), 1);
}

TEST_F(BattleServerTest, ALockedBattleIsRefusedAndCostsNothing) {
    TestClient& home = SignIn();
    const int32_t stamina = home.Account->Stamina;
    TestClient& client = Order(home, "1-2");
    Until([&] { return client.IsClosed; });
    EXPECT_EQ(home.Reload().Stamina, stamina);
    Logged.clear();

    Player player;
    // With 1-14 won, 2-1 and 1-15 are open, while 1-3, 3-1 and 2-15 wait for battles not yet won.
    // Difficulties count separately: 1-1 opens 1-1-h, but 1-1-nm stays shut without a win on
    // 1-1-h. The weekday matters too: the Wednesday win of 100-4-1 opens 100-4-2, but the Tuesday
    // win of 100-4-2 does not open 100-4-3.
    player.Level = 6;
    for (const char* won : {"1-1", "1-14", "1-14-h", "100-3-1", "100-4-1-Wednesday", "100-4-2-Tuesday"})
        player.IterateStoryComplete(won);
    for (const char* open : {"1-2", "2-1", "1-1-h", "1-15", "100-2", "100-3-2", "100-4-2", "200-1", "999-1"})
        EXPECT_TRUE(Level(open, 6).IsOpenTo(player)) << open;
    for (const char* locked : {"1-3", "3-1", "1-2-h", "2-1-h", "1-1-nm", "2-15", "100-1", "100-3-3", "100-4-3"})
        EXPECT_FALSE(Level(locked, 6).IsOpenTo(player)) << locked;
}

class LobbyServerTest : public VeteranBattleTest {
public:
    using Change = MultiplayerLobbyChangePlayerModel;
    using Status = MultiplayerChangePlayerStatus;

    /// Sends a request, and gives the lobby as it then stands.
    template <class Model>
    static MultiplayerLobbyModel After(TestClient& home, const Model& request) {
        // Lobby messages from earlier events may still be under way. The reload brings them in and
        // the loop discards them, so the lobby returned is the answer to this request and not an
        // older state.
        home.Reload();
        while (home.HasReceived(ModelType::MultiplayerLobby)) home.Await<MultiplayerLobbyModel>();
        home.Send(request);
        return home.Await<MultiplayerLobbyModel>();
    }

    // Brings in the whole hero collection. An existing id joins that lobby, and -1 takes a seat in
    // an open party or, with no other player there, one beside a partner that the server supplies.
    static MultiplayerLobbyModel Enter(TestClient& home, const char* level, int64_t lobbyId = 0) {
        return After(home, Change{.Heroes = home.Account->HeroCollection, .LobbyId = lobbyId, .BattleData = level});
    }

    TestClient& FollowIntoBattle(TestClient& home) {
        const auto order = home.Await<CreateGameModel>();
        // The home connection is gone after this, so a test that needs the account again has to
        // sign in anew. The server's order is sent back unchanged, and so is the created game,
        // which reports the client as ready.
        home.Disconnect();
        TestClient& client = Connect(ServerKind::Battle);
        client.Send(order);
        client.Send(client.Await<GameCreatedModel>());
        return client;
    }
};

TEST_F(LobbyServerTest, AnInvitedFriendSharesTheHeroesAndLearnsNoSecret) {
    TestClient &host = SignIn("host"), &guest = SignIn("guest"), &late = SignIn("late");
    const int64_t id = Enter(host, "1-15").LobbyId;
    const auto lobby = After(guest, Change{.LobbyId = id});
    ASSERT_EQ(lobby.Players.Count(), 2);
    EXPECT_EQ(lobby.ActiveHeroes.Count(), 3);
    // The private id and the token are taken from the server's own account, since the guest's copy
    // of the lobby is what must not contain them.
    const PlayerRef hostAccount = Realm().Accounts.FindByAccountId(host.Account->AccountId);
    for (const String& secret : {hostAccount->PlayerId, hostAccount->Token})
        EXPECT_EQ(lobby.JsonSerialize().find(secret), std::string::npos);

    EXPECT_EQ(late.Refused(Change{.LobbyId = id}), "This party is full.");
    EXPECT_EQ(late.Refused(Change{.LobbyId = id + 1}), "This party has broken up.");
    EXPECT_EQ(guest.Refused(Change{.Status = Status::Ready}), "Choose a hero first.");
    EXPECT_EQ(guest.Refused(MultiplayerLobbyChangeHeroModel{.Hero = lobby.ActiveHeroes[0], .Add = true}),
              "This hero is taken.");
    // Without Add this asks to take the hero out. It belongs to the host, so the guest's request
    // changes nothing and the count stays at 3.
    EXPECT_EQ(After(guest, MultiplayerLobbyChangeHeroModel{.Hero = lobby.ActiveHeroes[0]}).ActiveHeroes.Count(), 3);

    // The host's heroes leave with the host, and the seat opens up again: a search with -1 then
    // finds this same lobby.
    host.Disconnect();
    const auto left = guest.Await<MultiplayerLobbyModel>();
    EXPECT_EQ(left.Players.Count(), 1);
    EXPECT_TRUE(left.ActiveHeroes.empty());
    EXPECT_EQ(Enter(late, "1-15", -1).LobbyId, id);
}

TEST_F(LobbyServerTest, APlayerAloneGetsAPartnerAndLosesTheSeatByStayingAway) {
    TestClient& home = SignIn();
    const auto lobby = Enter(home, "1-15", -1);
    ASSERT_EQ(lobby.Players.Count(), 2);
    home.Send(Change{.Status = Status::Ready});
    TestClient& battle = FollowIntoBattle(home);
    EXPECT_TRUE(PlayOut({&battle}).Win);
    EXPECT_EQ(Results.size(), 1u);
    battle.Disconnect();

    TestClient& back = SignIn();
    // After 100 seconds away the seat is no longer held, so the attempt to rejoin leads to a lobby
    // with a different id.
    Clock.Advance(TimeSpan::FromSeconds(100));
    const Change rejoin{.LobbyId = lobby.LobbyId, .Status = Status::Unknown, .BattleData = "1-15"};
    EXPECT_NE(After(back, rejoin).LobbyId, lobby.LobbyId);
}

TEST_F(LobbyServerTest, DuellistsMeetEachOtherOrElseTheComputer) {
    TestClient &first = SignIn("first"), &second = SignIn("second"), &third = SignIn("third");
    for (TestClient* home : {&first, &second, &third}) {
        Enter(*home, "200-1");
        home->Send(Change{.Status = Status::Ready});
        // The round trip ensures that the server has handled this player before the next one gets
        // ready. It fixes the pairing as first against second, and shows that the third has no
        // order yet.
        home->Reload();
    }
    EXPECT_FALSE(third.HasReceived(ModelType::CreateGame));
    // Seven seconds later the wait for an opponent is over, and the third gets a duel in which
    // they are the only player listed.
    Clock.Advance(TimeSpan::FromSeconds(7));
    EXPECT_EQ(third.Await<CreateGameModel>().Lobby->Players.Count(), 1);

    // The first leaves as soon as the battle is created, so the second wins. The record is found
    // by account id and asked for by the third, whose home connection is still open.
    FollowIntoBattle(first).Disconnect();
    EXPECT_TRUE(FollowIntoBattle(second).Await<GameEndModel>().Win);
    const auto isWinner = [&](const auto& record) { return record->PlayerId == second.Account->AccountId; };
    EXPECT_EQ(third.Ask(ArenaRecordsModel{}).Records.Find(isWinner)->Points, 10);
}

TEST_F(LobbyServerTest, TheWorldBossKeepsItsWoundsUntilTheWeekIsPaidOut) {
    // The boss appears among the damage records under the id "Boss", and there the field holds its
    // remaining health and not damage dealt.
    const auto health = [](TestClient& home) {
        const auto records = home.Ask(WorldBossRecordsModel{}).Records;
        return records.Find([](const auto& record) { return record->PlayerId == "Boss"; })->Damage;
    };
    TestClient& home = SignIn();
    const int32_t fresh = health(home);
    EXPECT_EQ(Enter(home, "999-1").ActiveHeroes.Count(), 8);
    home.Send(Change{.Status = Status::Ready});
    const int32_t damage = PlayOut({&FollowIntoBattle(home)}).WorldBossDamage;
    EXPECT_GT(damage, 0);

    Restart();
    TestClient& back = SignIn();
    // The wound must survive the restart in full: health is now the starting value less exactly
    // what this battle dealt.
    EXPECT_EQ(health(back), fresh - damage);
    // A week later the boss is whole again and the reward for the past week has arrived by mail.
    Clock.Advance(TimeSpan::FromDays(7));
    EXPECT_EQ(health(back), fresh);
    EXPECT_TRUE(back.Reload().MailList.Any([](const auto& mail) { return mail->Title == "World Boss"; }));
}

}  // namespace
}  // namespace standin
