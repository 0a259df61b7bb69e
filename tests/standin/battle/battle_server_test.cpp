#include "standin/battle/battle_server.h"

#include "model/lobby/multiplayer_lobby_object.h"
#include "model/messages/battle_messages.h"
#include "model/records/hero.h"
#include "model/records/reward.h"
#include "model/values/strong_random.h"
#include "tests/standin/standin_fixture.h"

namespace standin {
namespace {

using namespace model;
using Clients = std::vector<TestClient*>;

class BattleServerTest : public StandinTest {
public:
    explicit BattleServerTest(bool veteran = false, double pace = 0) : StandinTest(veteran, Protocol::Tcp, pace) {
        OnBattleResult(Realm(), [this](const BattleResult& result) { Results.push_back(result); });
    }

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
            Until([&] { return first.HasReceived(ModelType::StartTurn) || first.HasReceived(ModelType::GameEnd); });
            if (!first.HasReceived(ModelType::StartTurn) || first.Await<StartTurnModel>().TeamTurn != Team::Left)
                continue;
            for (TestClient* client : clients) client->Send(EndTurnModel{.AutoPlay = AutoBattleToggleValue::Full});
        }
        return first.Await<GameEndModel>();
    }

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
    EXPECT_EQ(jin->PlayerId, home.Account->PlayerId);
    client.Send(CardActivatedModel{.HeroElementId = jin->ElementId, .CardElementId = created.Hand[0]->ElementId});
    EXPECT_EQ(client.Await<CardActivatedModel>().Card->Identifier, 1);

    const GameEndModel end = PlayOut({&client});
    EXPECT_TRUE(end.Win);
    EXPECT_EQ(end.NextBattle, "1-2");
    EXPECT_EQ(end.Heroes.Count(), 4);
    EXPECT_EQ(end.Player->Level, 2);
    home.Await<LevelUpModel>();

    Restart();
    EXPECT_EQ(SignIn().Account->GetStoryComplete("1-1"), 1);
}

TEST_F(BattleServerTest, LeavingIsALossThatKeepsTheEntryCost) {
    TestClient& home = SignIn();
    const int32_t stamina = home.Account->Stamina;
    TestClient& client = Order(home, "1-2");
    client.Await<StartTurnModel>();
    client.Disconnect();
    Until([&] { return !Results.empty(); });
    EXPECT_FALSE(Results[0].Win);
    EXPECT_EQ(home.Reload().Stamina, stamina - 4);
    EXPECT_EQ(home.Account->GetStoryComplete("1-2"), 0);
}

TEST_F(BattleServerTest, AnOrderThatCannotBeMetClosesTheConnection) {
    TestClient& home = SignIn();
    Arrange(home, [](Player& player) { player.Stamina = 0; });
    TestClient& stranger = Connect(ServerKind::Battle);
    stranger.Send(CreateGameModel{.PlayerId = home.Account->AccountId, .BattleData = "1-1"});
    for (TestClient* client : {&stranger, &Order(home, "1-2"), &Order(home, "9-9"), &Order(home, "1-1", true)}) {
        Until([&] { return client->IsClosed; });
        EXPECT_FALSE(client->HasReceived(ModelType::GameCreated));
    }
}

TEST_F(PacedBattleTest, MessagesWaitForAnimationsAndAnEarlyTapCannotEndTheNextTurn) {
    TestClient& home = SignIn();
    TestClient& client = Order(home, "1-1");
    client.Await<StartTurnModel>();
    client.Send(EndTurnModel{.AutoPlay = AutoBattleToggleValue::Full});
    client.Send(EndTurnModel{});
    client.Send(TutorialSaveModel{.Key = "FirstBattle"});
    Until([&] { return Realm().Accounts.All()[0]->GetTutorialComplete("FirstBattle"); });
    client.Await<SpawnHeroModel>();
    EXPECT_FALSE(client.HasReceived(ModelType::UnitMove));

    for (int32_t second = 0; second < 60; ++second) {
        Clock.Advance(TimeSpan::FromSeconds(1));
        Realm().Poll();
    }
    EXPECT_EQ(client.Await<StartTurnModel>().TeamTurn, Team::Right);
    EXPECT_EQ(client.Await<StartTurnModel>().Turn, 2);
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
        EXPECT_THAT(created.JsonSerialize(), testing::Not(testing::HasSubstr(homes[1 - i]->Account->PlayerId)));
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
    for (const double seconds : {45, 34}) {  // neither reports its battlefield, and the left one dawdles
        Clock.Advance(TimeSpan::FromSeconds(seconds));
        Realm().Poll();
    }
    EXPECT_EQ(right.Await<EndTurnModel>().Turn, Team::Left);

    left.Disconnect();
    const auto end = right.Await<GameEndModel>();
    EXPECT_TRUE(end.Win);
    EXPECT_EQ(end.Player->ArenaKeys, homes[1]->Account->ArenaKeys - 1);
    EXPECT_EQ(homes[0]->Reload().GetAchievement("DuelLoseCounter"), 1);
}

TEST_F(VeteranBattleTest, TheWorldBossOutlastsAPlayerWhoseDamageCounts) {
    TestClient& home = SignIn();
    TestClient& client = Order(home, "999-1");
    const GameEndModel end = PlayOut({&client});
    EXPECT_TRUE(end.Win);
    EXPECT_GT(end.WorldBossDamage, 0);
    EXPECT_EQ(Results.at(0).DamageToCommanders, end.WorldBossDamage);
    EXPECT_EQ(end.Player->DailyDungeonTracker.Get("999-1"), 1);
}

}  // namespace
}  // namespace standin
