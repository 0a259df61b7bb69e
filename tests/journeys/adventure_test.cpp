/*
 * Plays whole outings through the screens: a campaign stage, a dungeon, an arena duel and the
 * world boss, with deck edits on the way. The tests tap from home into a fight, let it play
 * itself, return, and compare the home screen or the server's account with what was noted before.
 * For the outings with two players, Partner runs as a service in the same world, and the messages
 * it receives move it back and forth between the main and the battle server.
 */
#include "battle/game_manager.h"
#include "battle/result/end_game_panel.h"
#include "model/messages/messages.h"
#include "model/messages/model_type.h"
#include "model/transport/transport.h"
#include "screens/campaign/lobby/dungeon_prep_panel.h"
#include "standin/accounts/new_account.h"
#include "standin/core/realm.h"
#include "tests/fixtures/battle_test.h"
#include "tests/fixtures/journey_test.h"
#include "ui/navigation/image_button.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

using Status = MultiplayerChangePlayerStatus;

/// A second client, without screens. It takes a seat in a lobby, is always ready, and fights on the left on full auto.
class Partner : public Service, public IEventListener {
public:
    Partner(standin::Realm& realm, MultiplayerLobbyChangePlayerModel entry) : _realm(realm), _entry(std::move(entry)) {
        // The entry carries the partner's own heroes, so it can only be completed once Account
        // exists. Account is set by its initializer, before this body runs.
        _entry.Heroes = Account->HeroCollection;
        Account->ArenaKeys = 1;
        // The same token is sent as the login id, so the account must be in the realm before the
        // first connection.
        Account->Token = "partner";
        realm.Accounts.Add(Account);
    }

    const Shared<Player> Account = standin::MakeVeteran(1);

private:
    void OnFrame() override {
        // Connections are replaced here and not in OnNetworkReceive, which may be running inside
        // PollEvents of the link that would be destroyed. The exchange clears the flag, so each
        // request connects once.
        if (std::exchange(_mustConnect, false)) {
            // A held order means that a battle is waiting, so its presence alone chooses the
            // server.
            const int32_t port = (_order ? _realm.Battle : _realm.Main).Port();
            _link =
                Factory::BuildClient("127.0.0.1", port, ServerType::UdplinkClient, *this, _realm.ConnectionKey, false);
        }
        _link->PollEvents();
    }

    void OnNetworkReceive(const TNetPeer& peer, const std::string& data) override {
        const auto send = [&](const auto& message) { peer.Send(message.JsonSerialize()); };
        const auto message = BaseModel2::GetBaseObjectFromString(data);
        switch (message.ModelType) {
            case ModelType::ConnectionState:
                // The battle server is answered with the order it is to play. The main server gets
                // the login first, then the lobby entry, then the ready status.
                if (_order) return send(*_order);
                send(IdleModels::LoginModel{.LoginId = Account->Token});
                send(_entry);
                return send(MultiplayerLobbyChangePlayerModel{.Status = Status::Ready});
            // The message goes back as it came, as the partner has no scene to load first.
            case ModelType::GameCreated: return send(message.GetJsonObject<GameCreatedModel>());
            case ModelType::StartTurn:
                // The partner fights on the left, so turns of the other team need no answer.
                if (message.GetJsonObject<StartTurnModel>().TeamTurn != Team::Left) return;
                return send(EndTurnModel{.AutoPlay = AutoBattleToggleValue::Full});
            // This case and GameEnd are the only ones that break, and so reach the line that asks
            // for a new connection: to the battle with the order set, back to the lobby with it
            // cleared.
            case ModelType::CreateGame: _order = message.GetJsonObject<CreateGameModel>(); break;
            case ModelType::GameEnd: _order.reset(); break;
            default: return;
        }
        _mustConnect = true;
    }
    void OnPeerConnected(const TNetPeer&) override {}
    void OnPeerDisconnected(const TNetPeer&, const std::string&) override {}

    standin::Realm& _realm;
    MultiplayerLobbyChangePlayerModel _entry;
    std::optional<CreateGameModel> _order;
    // Starts true so that the first frame builds _link before polling it.
    bool _mustConnect = true;
    std::unique_ptr<IClientManager> _link;
};

class AdventureJourney : public JourneyTest {
protected:
    void FightAndGoHome() {
        Wait("#EndTurnButton", 120);
        Run(2);
        Tap("#AutoPlayToggle");
        Tap("#AutoPlayToggle");
        // The result eases in, and its first page blinks its hint, so neither is looked for at a fixed moment.
        const auto isOver = [this] {
            return IsVisible("#EndGamePanel/ExitBtn") || IsVisible("#EndGamePanel/TapToContinue");
        };
        WaitUntil(isOver, 900);
        WaitUntil([this] {
            // The result may have several pages. Each check taps on while the hint shows and stops
            // waiting once the exit button is there.
            if (IsVisible("#EndGamePanel/TapToContinue")) Tap("#EndGamePanel");
            return IsVisible("#EndGamePanel/ExitBtn");
        });
        Tap("#EndGamePanel/ExitBtn");
        WaitForHome();
    }

    Shared<Player> AddPartner(MultiplayerLobbyChangePlayerModel entry) const {
        // The world takes ownership of the partner and runs it. The caller keeps only the shared
        // account, to compare later.
        return World::Provide(std::make_unique<Partner>(Realm(), std::move(entry))).Account;
    }

    /// As the server has it.
    int32_t CardsInDeck() const {
        // DeckId is a set of flags, so a card may be in several decks and still counts once here.
        return Account->CardCollection.Where([](const auto& card) { return HasFlag(card->DeckId, DeckId::One); })
            .Count();
    }

    void ChooseHero(int place) {
        // Heroes are picked by place, while taps go by name, so the chosen one is first given a
        // name of its own.
        Home().UiContainer->DungeonPrepPanel->HeroHolder->Child(place).Name = "Chosen";
        Tap("#Chosen");
        WaitForReply();
    }
};

TEST_F(AdventureJourney, AWinOpensTheNextStageAndShowsItsStars) {
    const auto account = standin::MakeVeteran(0);
    // Only 1-1 is won, so 1-2 can be played and 1-3 is still closed. Winning 1-2 must open 1-3 and
    // leave 1-4 closed.
    account->StoryModeCounter = {{"1-1", 1}};
    account->Stamina = 50;
    OpenHome(account);
    Tap("#AdventureBtn");
    EXPECT_FALSE(Find("#Area1-3").Get<ImageButton>().Enabled);
    Tap("#Area1-2");
    Tap("#StartButton");
    FightAndGoHome();

    EXPECT_LT(Home().Player->Stamina, 50);
    Tap("#AdventureBtn");
    EXPECT_TRUE(Find("#Area1-3").Get<ImageButton>().Enabled);
    // Index 2 is the third star.
    EXPECT_TRUE(Find("#Area1-2").Get<ImageButton>().Stars[2]->IsActive());
    EXPECT_FALSE(Find("#Area1-4").Get<ImageButton>().Enabled);
}

TEST_F(AdventureJourney, DeckEditsAreKeptWhenABattleStartsWithTheEditorOpen) {
    OpenHome();
    const int32_t atFirst = CardsInDeck();
    Tap("#DecksBtn");
    // The tap takes one card out of the deck. The editor is then left by the navigation panel,
    // without being closed, and the edit must still reach the server.
    Tap("#LeftSideHolder/CardBody");
    Tap("#DecksPanel/NavigationBtn");
    Tap("#NavigationPanel/AdventureBtn");
    Tap("#Area1-2");
    Tap("#StartButton");
    FightAndGoHome();
    EXPECT_EQ(CardsInDeck(), atFirst - 1);

    Tap("#StoryBtn");
    Tap("#Multiplayer");
    Tap("#TileDungeons");
    Tap("#Tile1-15");
    Tap("\"Join\"");
    Wait("#DungeonPrepPanel");
    EXPECT_TRUE(Text("#Player2").ends_with(" - READY")) << "a lone player is given a companion";
    ChooseHero(0);
    Tap("#DeckEdit");
    Tap("#LeftSideHolder/CardBody");
    // The qualified call runs the base class's Show and no override. It brings the start button
    // back while the deck editor has not been closed.
    Home().UiContainer->DungeonPrepPanel->PanelBase::Show();
    Tap("#StartButton");
    Wait("#EndTurnButton", 120);
    // One card fewer for each of the two edits, so the first must have lasted as well.
    EXPECT_EQ(CardsInDeck(), atFirst - 2);
}

TEST_F(AdventureJourney, TwoClientsClearADungeonAndMeetAgainInTheirLobby) {
    OpenHome();
    Tap("#StoryBtn");
    Tap("#Multiplayer");
    Tap("#TileDungeons");
    Tap("#Tile1-15");
    Tap("\"Create\"");
    Wait("#DungeonPrepPanel");
    ChooseHero(0);
    // Noted before the fight, both for the partner to join by and to show afterwards that the
    // lobby is still the same one.
    const int64_t lobbyId = Home().LobbyId;
    const auto partner = AddPartner({.LobbyId = lobbyId});
    WaitUntil([&] { return Text("#Player2").ends_with(" - READY"); });
    Tap("#StartButton");
    FightAndGoHome();

    Wait("#DungeonPrepPanel");
    EXPECT_EQ(Home().LobbyId, lobbyId);
    // The partner sends its ready status anew on each connection to the main server, so this also
    // shows that it came back from the battle.
    WaitUntil([&] { return Text("#Player2").ends_with(" - READY"); });
    EXPECT_TRUE(Text("#Player1").ends_with(" - NOT READY"));
    EXPECT_EQ(Find("#ActiveHeroes").ChildCount(), 4);
    // Both must be credited alike, and the next check rules out that they are equal only because
    // neither was.
    EXPECT_EQ(Account->GetStoryComplete("1-15"), partner->GetStoryComplete("1-15"));
    EXPECT_GT(Account->GetStoryComplete("1-15"), 0);
}

TEST_F(AdventureJourney, TwoClientsDuelForArenaPoints) {
    // The computer never steps in while the servers' clock stands still.
    const ScopedClock clock;
    OpenHome();
    // The partner enters with battle data and no lobby id, before the player asks for a duel, so
    // that an opponent is already there.
    AddPartner({.BattleData = "200-1"});
    // Read before the fight, which must cost exactly one key.
    const int32_t keys = Account->ArenaKeys;
    Tap("#StoryBtn");
    Tap("#Arena");
    Wait("#SocialHolder/PlayerName");
    Tap("#FightBtn");
    Wait("#DungeonPrepPanel");
    ChooseHero(0);
    Tap("#StartButton");
    FightAndGoHome();

    Wait("#DungeonPrepPanel");
    EXPECT_EQ(Home().Player->ArenaKeys, keys - 1);
    EXPECT_EQ(Realm().Database.Keys("ArenaRecords").size(), 2u);
}

TEST_F(AdventureJourney, ALoneDuellistMeetsTheComputerAndKeepsEditsMadeWhileWaiting) {
    ScopedClock clock;
    OpenHome();
    const int32_t atFirst = CardsInDeck();
    Tap("#StoryBtn");
    Tap("#Arena");
    Wait("#SocialHolder/PlayerName");
    Tap("#FightBtn");
    Wait("#DungeonPrepPanel");
    ChooseHero(0);
    Tap("#StartButton");
    Wait("#WaitTime");
    Tap("#DeckEdit");
    Tap("#LeftSideHolder/CardBody");
    // Time moves only now, after the edit, so the edit is sure to fall within the wait. The ten
    // seconds then bring in the computer.
    clock.Advance(TimeSpan::FromSeconds(10));
    Wait("#AutoPlayToggle", 120);
    EXPECT_EQ(CardsInDeck(), atFirst - 1);
}

TEST_F(AdventureJourney, AFightWithTheWorldBossIsRanked) {
    OpenHome();
    Tap("#StoryBtn");
    Tap("#WorldBoss");
    Wait("#SocialHolder/PlayerName");
    // Counted before the first fight, when the player has no place in the ranking yet; afterwards
    // there must be exactly one more.
    const int ranked = Find("#SocialHolder").ChildCount();
    Tap("#FightBtn");
    Wait("#DungeonPrepPanel");
    ChooseHero(0);
    Tap("#StartButton");
    Tap("\"Yes\"");
    FightAndGoHome();

    Wait("#DungeonPrepPanel");
    Tap("#DungeonPrepPanel/ExitBtn");
    Tap("#StoryBtn");
    Tap("#WorldBoss");
    Wait("#SocialHolder/PlayerName");
    EXPECT_EQ(Find("#SocialHolder").ChildCount(), ranked + 1);
}

}  // namespace
}  // namespace game
