/*
 * Drives the campaign screens from the home scene: the map, battle preparation, hunts, the tower,
 * lobbies, the arena and the world boss. A test prepares the account, opens a screen, then
 * alternates taps with checks of what is shown and what was sent. Server answers are handed in
 * through Receive, often by echoing the last request, so the state between a request and its reply
 * can be checked as well. The lobby tests extend the same fixture with a lobby record that they
 * change and deliver whole.
 */
#include "core/helpers/rules.h"
#include "core/panels/announcement_panel.h"
#include "core/scenes/scene_loader.h"
#include "core/state/globals.h"
#include "core/state/prefs.h"
#include "core/state/resource_consts.h"
#include "model/messages/messages.h"
#include "model/records/deck.h"
#include "model/records/hero_inn.h"
#include "model/records/quest.h"
#include "model/records/rankings.h"
#include "model/records/simple_player.h"
#include "screens/campaign/arena/ranking_panels.h"
#include "screens/campaign/lobby/dungeon_prep_panel.h"
#include "screens/campaign/lobby/lobby_requests.h"
#include "screens/campaign/preparation/story_prep_panel.h"
#include "standin/accounts/rewards.h"
#include "tests/fixtures/game_test.h"
#include "ui/heroes/hero_profile.h"
#include "ui/navigation/image_button.h"
#include "ui/player_popup/player_viewer_popup.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

using Status = MultiplayerChangePlayerStatus;
using LobbyRequest = MultiplayerLobbyChangePlayerModel;

class CampaignTest : public GameTest {
protected:
    // Replaces the whole counter, so entries such as star counts have to be added after this call.
    void SetWins(std::initializer_list<const char*> levels) {
        // Without the first win the game would open on its prologue.
        Account->StoryModeCounter = {{"1-1", 1}};
        for (const char* level : levels) Account->StoryModeCounter[level] = 1;
    }

    /// On the page that is showing, scrolled out of sight or not.
    static ImageButton& Tile(std::string_view data) {
        // Searches the tree as it stands now, so the tests look a tile up again after a tap
        // instead of keeping the reference.
        for (ImageButton* tile : Home().GetNode().FindAll<ImageButton>()) {
            if (tile->Data == data) return *tile;
        }
        throw std::runtime_error("There is no such tile");
    }

    static StoryPrepPanel& Prep() { return *Home().UiContainer->BattlePrepPanel; }
    bool CanPress(std::string_view target) const { return Find(target).Get<Button>().IsInteractable(); }

    // Lends the tile a unique name so that Tap can find it by selector. The tap may destroy the
    // tile or move it to another holder, hence the handle, which is tested before the name is
    // cleared. A name left behind would make the next "#Tapped" ambiguous. The tile's earlier name
    // is not put back.
    void TapHero(Node& holder, int index) {
        holder.Child(index).Name = "Tapped";
        const Handle<Node> portrait = holder.Child(index);
        Tap("#Tapped");
        if (portrait) portrait->Name.clear();
    }

    // Finds the deck that the last update itself names as active, so it shows what was sent and
    // not what the account holds.
    Shared<Deck> SentDeck() const {
        const auto sent = LastSent<UpdateActiveDeckModel>();
        return sent.Decks.Find([&](const auto& deck) { return deck->DeckId == sent.ActiveDeck; });
    }

    // Builds the home screen first, so changes to the account belong before this call.
    void OpenHub(std::string_view button) {
        OpenHome();
        Tap("#StoryBtn");
        Tap(button);
    }

    /// A Wednesday in every time zone that a test is likely to run in.
    ScopedClock Clock{DateTime::From(2025, 3, 12, 11, 0, 0, DateTimeKind::Utc)};
};

TEST_F(CampaignTest, TheMapOpensOnlyWhatHasBeenEarned) {
    SetWins({"1-14", "1-1-h", "1-14-h"});
    Account->StoryModeCounter["Stars-1-1-h"] = 2;
    // Index 2 is the third tab, which this account has not earned, so the map has to open on
    // another one.
    Pref<int>{"Chapter1-Difficulty", 0}.Set(2);
    OpenHome();
    Tap("#AdventureBtn");
    ExpectNoLayoutFaults();
    EXPECT_FALSE(CanPress("#DifficultyTabs/Tab3")) << "Nightmare also needs 5-14-h";
    EXPECT_TRUE(Tile("1-2").Enabled) << "another account's Nightmare tab is not reopened";
    // The win at 1-1 opens 1-2 and no more. The two stars were recorded for 1-1-h, so the Normal
    // tile shows none.
    EXPECT_FALSE(Tile("1-3").Enabled);
    EXPECT_FALSE(Tile("1-1").Stars[0]->IsActive());

    Tap("\"Hard\"");
    EXPECT_TRUE(Tile("1-1").Stars[1]->IsActive());
    EXPECT_FALSE(Tile("1-1").Stars[2]->IsActive());
    // On Hard, 1-2 is still unbeaten, so tapping 1-3 must not open the preparation panel.
    Tap("#Area1-3");
    EXPECT_FALSE(Prep().IsActive());

    Tap("#Chapter2");
    // The win at 1-14 opens the next chapter on Normal, but 1-14-h does not open that chapter's
    // Hard tab.
    EXPECT_TRUE(Tile("2-1").Enabled);
    EXPECT_FALSE(CanPress("#DifficultyTabs/Tab2"));
    Tap("#Chapter3");
    EXPECT_FALSE(Tile("3-1").Enabled);
    Tap("#Chapter1");
    EXPECT_TRUE(Tile("1-1").Stars[0]->IsActive()) << "the chapter remembers its tab";
}

TEST_F(CampaignTest, StartsTheStageLastPlayedOnceTheServerHasTheDeck) {
    // The saved stage decides which chapter the map opens on, which is why no chapter is tapped
    // before #Area3-10.
    Prefs::SaveAdventureProgress.Set("3-10");
    OpenHome();
    Tap("#AdventureBtn");
    Tap("\"Hard\"");
    Tap("#Area3-10");
    EXPECT_EQ(Text("#BattlePrepPanel/Title"), "3-10 AREA 10");
    ExpectNoLayoutFaults();

    // The team is already full with four, so this tap must change nothing. The later tap inside
    // the team takes one out, and three are sent.
    TapHero(*Prep().HeroHolder, 0);
    EXPECT_EQ(Prep().SelectedHeroHolder->ChildCount(), 4) << "there is no fifth place";
    const std::string fullPower = Text("#MyTeamPower");
    TapHero(*Prep().SelectedHeroHolder, 0);
    EXPECT_NE(Text("#MyTeamPower"), fullPower);
    Tap("#AutoRepeatCheckbox");
    Tap("#StartButton");
    EXPECT_TRUE(LastSent<UpdateActiveDeckModel>().StartGame);
    EXPECT_EQ(SentDeck()->Heroes.Count(), 3);
    // Progress is saved when the request goes out, with the suffix of the Hard tab, while the game
    // model waits for the reply.
    EXPECT_EQ(Prefs::SaveAdventureProgress.Get(), "3-10-h");
    EXPECT_FALSE(Globals::Get().GameModel);

    // Echoing the request plays the server's confirmation, which creates the game model and leads
    // on to the battle.
    Receive(LastSent<UpdateActiveDeckModel>());
    EXPECT_EQ(Globals::Get().GameModel->BattleData, "3-10-h");
    EXPECT_EQ(Globals::Get().GameModel->Mode, BattleMode::Story);
    EXPECT_TRUE(Globals::Get().AutoRepeatBattle);
    EXPECT_EQ(SceneLoader::Endpoint(), SceneEndpoint::Battle);
}

TEST_F(CampaignTest, AChaptersFirstBattleGoesThroughItsIntro) {
    SetWins({"1-14"});
    OpenHome();
    // Goes straight to the panel without the map. 2-1 has not been won, so repeating is not
    // offered.
    Prep().Show(Home(), "2-1", Difficulty::Normal);
    EXPECT_FALSE(IsVisible("#AutoRepeatCheckbox"));
    Tap("#StartButton");
    Receive(LastSent<UpdateActiveDeckModel>());
    EXPECT_EQ(SceneLoader::Endpoint(), SceneEndpoint::Intro);
}

TEST_F(CampaignTest, TheInnsHelperIsToldApartFromAnOwnedCopy) {
    // The lent hero and an owned one share this identifier, so the number alone cannot tell them
    // apart.
    const int32_t lent = Account->HeroCollection[0]->Identifier;
    Account->HeroInnRecord = Make<HeroInn>(HeroInn{.HeroId = lent, .Accepted = true});
    // The deck starts with the owned copy alone, so adding the helper makes a team of two.
    Account->Decks = {Make<Deck>(Deck{.DeckId = Account->ActiveDeck, .Heroes = {lent}})};
    OpenHome();
    Prep().Show(Home(), "1-2", Difficulty::Normal);
    TapHero(*Prep().HeroHolder, 0);
    // Each tile in the team fills its seat, the helper's too, though it came from the larger cells of the choice.
    const Node& seats = Prep().SelectedHeroHolder->Parent()->Child(0);
    // Stops the test if the count is wrong, because the loop below reads children 0 and 1.
    ASSERT_EQ(Prep().SelectedHeroHolder->ChildCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const Rect tile = Prep().SelectedHeroHolder->Child(i).Get<Box>().ScreenRect();
        const Rect seat = seats.Child(i).Get<Box>().ScreenRect();
        EXPECT_NEAR(tile.Width, seat.Width, 0.5f) << i;
        EXPECT_NEAR(tile.Height, seat.Height, 0.5f) << i;
    }
    // Leaving saves the team as well, but without asking for a battle. The helper travels as a
    // flag and adds no second identifier to the heroes.
    Tap("#BattlePrepPanel/ExitBtn");
    EXPECT_FALSE(LastSent<UpdateActiveDeckModel>().StartGame);
    EXPECT_TRUE(SentDeck()->HasHeroInnHelper);
    EXPECT_EQ(SentDeck()->Heroes, List<int32_t>{lent});
    // Showing the helper must leave the shared catalogue's hero as it was.
    EXPECT_EQ(ResourceConsts::FindHero(lent)->Level, 1);

    Prep().Show(Home(), "100-2", Difficulty::Normal);
    EXPECT_EQ(Prep().SelectedHeroHolder->ChildCount(), 1) << "the helper stays out of hunts";
}

TEST_F(CampaignTest, ABattleThatCannotBePaidOrIsUnknownDoesNotStart) {
    // With five runs already counted, the battle can be looked at but not started, and leaving it
    // does not change the saved progress.
    Account->DailyDungeonTracker["100-1"] = 5;
    OpenHub("#Tile100-1");
    EXPECT_FALSE(CanPress("#StartButton"));
    Tap("#BattlePrepPanel/ExitBtn");
    EXPECT_EQ(Prefs::SaveAdventureProgress.Get(), "1-1");

    ExpectError("no battle \"9-9\"");
    Prep().Show(Home(), "9-9", Difficulty::Normal);
    EXPECT_FALSE(Prep().IsActive());

    ExpectError("lacks an enemy");
    // The identifier is copied first and the hero then removed from the catalogue, so the battle
    // refers to an enemy that can no longer be found.
    const int32_t enemy = ResourceConsts::FindOpponent("1-2")->HeroCollection[0]->Identifier;
    ResourceConsts::Get().HeroList.RemoveAll([&](const auto& hero) { return hero->Identifier == enemy; });
    Prep().Show(Home(), "1-2", Difficulty::Normal);
    EXPECT_FALSE(Prep().StartButton->IsInteractable());
}

TEST_F(CampaignTest, TheHubLocksByLevelWinAndWeekday) {
    // One level short of what 100-1 asks for, yet enough for 100-2.
    Account->Level = 6;
    // Wins in the book hunt are kept by weekday. The Tuesday win rules out a missing Easy win as
    // the reason for the lock, so the Tuesday tab can be locked by the day alone.
    SetWins({"1-14", "100-4-1-Wednesday", "100-4-1-Tuesday"});
    OpenHub("#Hunt");
    EXPECT_TRUE(Tile("100-2").Enabled);
    EXPECT_EQ(Tile("100-1").MsgTxt->Text(), "Unlocks at Level 7");
    ExpectNoLayoutFaults();

    Tap("#Tile100-4");
    EXPECT_EQ(Text("#BookHuntChallenge"), "In this battle enemies are immune to Physical Damage!");
    EXPECT_EQ(Tile("100-4-3").MsgTxt->Text(), "Unlocks after defeating Normal");
    ExpectNoLayoutFaults();
    Tap("#Tier2");
    EXPECT_EQ(Text("#BattlePrepPanel/Title"), "BOOK HUNT NORMAL");
    EXPECT_EQ(Prep().AreaImage->PictureKey(), "4-3");
    Tap("#BattlePrepPanel/ExitBtn");
    Tap("#Tuesday");
    EXPECT_EQ(Tile("100-4-2").MsgTxt->Text(), "Unlocks on Tuesday");
    Tap("#BookHuntPanel/ExitBtn");

    Tap("#Multiplayer");
    ExpectNoLayoutFaults();
    // The checks move on to the dungeons, where Join sends a lobby request and leaves no
    // announcement open.
    Tap("#TileDungeons");
    EXPECT_FALSE(Tile("2-15").Enabled);
    ExpectNoLayoutFaults();
    Tap("#Tile1-15");
    Tap("\"Join\"");
    EXPECT_EQ(LastSent<LobbyRequest>().LobbyId, -1);
    EXPECT_EQ(LastSent<LobbyRequest>().BattleMode, BattleMode::Dungeon);
    EXPECT_FALSE(Home().AnnouncementPanel->IsActive());
}

TEST_F(CampaignTest, TheTowerLeadsToItsHighestOpenFloorAndOffersAKeyPack) {
    // The five runs are used up, and the one key added below can pay for another.
    Account->DailyDungeonTracker["100-3"] = 5;
    Account->AddBasicCurrency(BasicCurrency::VoidKeys, 1);
    OpenHub("#Tile100-3");
    Wait("\"13\"");
    ExpectNoLayoutFaults();
    Tap("#FightBtn");
    Tap("#StartButton");
    Tap("\"Cancel\"");
    // Declining the offer sends no deck, so the next tap on Start has to ask again.
    EXPECT_TRUE(Sent<UpdateActiveDeckModel>().empty());
    Tap("#StartButton");
    Tap("\"Ok\"");
    EXPECT_FALSE(Home().AnnouncementPanel->IsActive());
    // Accepting sends the use of the key as well as the deck, and the battle begins once the deck
    // is confirmed.
    EXPECT_EQ(LastSent<UseConsumableItemModel>().Item, BasicCurrency::VoidKeys);
    Receive(LastSent<UpdateActiveDeckModel>());
    EXPECT_EQ(Globals::Get().GameModel->BattleData, "100-3-13");
    EXPECT_EQ(Globals::Get().GameModel->Mode, BattleMode::Hunt);
}

TEST_F(CampaignTest, AConqueredTowerCannotBeFought) {
    // With the top floor won there is no higher one to lead to, so the fight button is blocked.
    SetWins({"100-3-49", "100-3-50"});
    OpenHub("#Tile100-3");
    EXPECT_FALSE(CanPress("#FightBtn"));
}

class LobbyTest : public CampaignTest {
protected:
    static DungeonPrepPanel& Panel() { return *Home().UiContainer->DungeonPrepPanel; }

    // Assigning the whole record drops the players and heroes of an earlier lobby, so a test can
    // open a second one. The Cyrillic name makes the upper-case check cover letters beyond ASCII.
    void Open(const char* level, BattleMode mode, LobbyLimit limit) {
        Lobby = {.BattleData = level, .BattleMode = mode, .LobbyId = 5, .LobbyLimit = limit};
        Seat(Account->AccountId, "Ёжик");
        Receive(Lobby);
    }

    // Changes the record alone. The screen learns of it with the next Receive.
    void Seat(const String& id, const char* name) {
        Lobby.Players.Add(Make<SimplePlayer>(
            SimplePlayer{.PlayerId = id, .PlayerName = name, .ReadyCheck = MultiplayerReady::Not_Ready}));
    }

    /// Has the server put the kind of hero at that place of the player's list into the lobby.
    void Bring(int place, const String& owner) {
        // Works on a copy, so naming the owner does not alter the hero in the player's own list.
        Lobby.ActiveHeroes.Add(Make<Hero>(*Panel().HeroHolder->Child(place).Get<HeroProfile>().Data));
        Lobby.ActiveHeroes.back()->PlayerId = owner;
        Receive(Lobby);
    }

    MultiplayerLobbyModel Lobby;
};

TEST_F(LobbyTest, PicksHeroesWithinTheLimitAndLeaves) {
    OpenHome();
    Open("1-15", BattleMode::Dungeon, LobbyLimit::Two);
    // With a limit of two, the second seat is empty and the third is closed.
    EXPECT_EQ(Text("#Player1"), "ЁЖИК - NOT READY");
    EXPECT_EQ(Text("#Player2"), "EMPTY");
    EXPECT_EQ(Text("#Player3"), "NOT AVAILABLE");
    EXPECT_FALSE(CanPress("#StartButton"));
    TapHero(*Panel().HeroHolder, 0);
    EXPECT_TRUE(LastSent<MultiplayerLobbyChangeHeroModel>().Add);

    Seat("friend", "Wynna");
    // Heroes listed under either the player id or the account id count as the player's own, which
    // makes three with place 3.
    Bring(0, Account->PlayerId);
    Bring(1, Account->AccountId);
    Bring(2, "friend");
    // The friend has already brought this hero, so the tap sends nothing. Neither does the tap on
    // place 4 once three are the player's own, so the first request stays the only one.
    TapHero(*Panel().HeroHolder, 2);
    Bring(3, Account->PlayerId);
    TapHero(*Panel().HeroHolder, 4);
    EXPECT_EQ(Sent<MultiplayerLobbyChangeHeroModel>().size(), 1u) << "neither a friend's hero nor a fourth";
    ExpectNoLayoutFaults();
    // A tap on a hero already brought by the player asks for its removal.
    TapHero(*Panel().HeroHolder, 1);
    EXPECT_FALSE(LastSent<MultiplayerLobbyChangeHeroModel>().Add);
    Receive(Lobby);

    Tap("#Player2");
    Wait("#PlayerViewerPopup/ViewProfile");
    EXPECT_FALSE(IsVisible("#PlayerViewerPopup/Invite"));
    Home().PlayerViewerPopup->Close();
    EXPECT_TRUE(Sent<UpdateActiveDeckModel>().empty());
    Tap("#DecksTabHolder/Tab2");
    EXPECT_EQ(LastSent<UpdateActiveDeckModel>().ActiveDeck, 4);
    Receive(Lobby);

    Tap("#StartButton");
    EXPECT_EQ(LastSent<LobbyRequest>().Status, Status::Ready);
    EXPECT_EQ(Globals::Get().MultiplayerModel->LobbyId, 5);
    Receive(Lobby);
    // Leaving clears the stored lobby and the home screen's lobby id at once, without waiting for
    // a reply.
    Tap("#DungeonPrepPanel/ExitBtn");
    EXPECT_EQ(LastSent<LobbyRequest>().Status, Status::Remove);
    EXPECT_FALSE(Globals::Get().MultiplayerModel);
    EXPECT_EQ(Home().LobbyId, 0);
}

TEST_F(LobbyTest, ADuellistWaitsAndMayCancel) {
    Account->ArenaKeys = 1;
    OpenHome();
    Open("200-1", BattleMode::Duel, LobbyLimit::One);
    // The wait begins when the lobby arrives with the player ready, which Bring delivers. After
    // 1.5 seconds it is shown as 2.
    Lobby.Players[0]->ReadyCheck = MultiplayerReady::Ready;
    Bring(0, Account->PlayerId);
    Run(1.5f);
    EXPECT_EQ(Text("#WaitTime"), "Waiting 2 Seconds...");
    Tap("\"CANCEL\"");
    // Cancelling takes back the readiness and does not leave the lobby.
    EXPECT_EQ(LastSent<LobbyRequest>().Status, Status::NotReady);

    EXPECT_LT(Panel().P2->Opacity(), 1);
    // The same panel is reused, so the duel's faded second player and its waiting text have to be
    // undone.
    Open("1-15", BattleMode::Dungeon, LobbyLimit::Four);
    EXPECT_EQ(Panel().P2->Opacity(), 1);
    EXPECT_FALSE(IsVisible("#WaitTime"));
}

TEST_F(LobbyTest, AShortWorldBossLineUpIsConfirmedAndSaved) {
    OpenHome();
    Open("999-1", BattleMode::WorldBoss, LobbyLimit::One);
    // A single hero is fewer than the line-up allows, so Start asks first. "No" sends nothing, and
    // "Yes" sends the readiness and saves the identifiers as a bracketed list.
    Bring(0, Account->PlayerId);
    Tap("#StartButton");
    Tap("\"No\"");
    EXPECT_TRUE(Sent<LobbyRequest>().empty());
    Tap("#StartButton");
    Tap("\"Yes\"");
    EXPECT_FALSE(Home().AnnouncementPanel->IsActive());
    EXPECT_EQ(LastSent<LobbyRequest>().Status, Status::Ready);
    EXPECT_EQ(WbSave.Setting.Get(), fmt::format("[{}]", Lobby.ActiveHeroes[0]->Identifier));
}

// Scores rise with i, so the best record comes last and the panel has to sort. The member pointer
// lets arena points and boss damage share this helper. MainHero cycles through 1 to 10: i = 9
// gives 10, and i = 10 gives 1.
template <class Record>
List<Shared<Record>> Ranked(int32_t count, int32_t Record::*score) {
    List<Shared<Record>> records;
    for (int32_t i = 1; i <= count; ++i) {
        records.Add(Make<Record>());
        records.back()->PlayerId = records.back()->PlayerName = fmt::format("Rival {}", i);
        records.back()->MainHero = i % 10 + 1;
        (*records.back()).*score = i;
    }
    return records;
}

TEST_F(CampaignTest, TheArenaListsItsBestAndBringsTheSavedLineUp) {
    OpenHub("#Arena");
    EXPECT_EQ(Sent<ArenaRecordsModel>().size(), 1u);
    const auto tier = Make<Quest>();
    tier->RewardPool = {standin::MakeReward(RewardType::Gold, 100)};
    Receive(ArenaRecordsModel{.Records = Ranked(80, &ArenaRecord::Points), .Rewards = {tier}});
    const ArenaPanel& arena = *Home().UiContainer->ArenaPanel;
    // Of 80 records the best 50 are listed, beginning with Rival 80.
    EXPECT_EQ(arena.SocialHolder->ChildCount(), 50);
    EXPECT_EQ(Text("#SocialHolder/PlayerName"), "Rival 80");
    EXPECT_EQ(Find("#firstPlace").ChildCount(), 1);
    ExpectNoLayoutFaults();

    const int32_t owned = Account->HeroCollection[1]->Identifier;
    // An identifier that is not owned is dropped, so [9999,owned] brings one hero. If none is left
    // or the text is broken, the list is sent as null and not as empty.
    const std::pair<std::string, int32_t> saves[] = {{fmt::format("[9999,{}]", owned), 1}, {"[9999]", 0}, {"[1,", 0}};
    for (const auto& [text, heroes] : saves) {
        ArenaSave.Setting.Set(text);
        Tap("#FightBtn");
        EXPECT_EQ(LastSent<LobbyRequest>().Heroes.Count(), heroes) << text;
        EXPECT_EQ(LastSent<LobbyRequest>().Heroes.IsNull(), heroes == 0) << text;
        // No reply arrives in this loop, so the loading screen is taken down by hand for the next
        // round.
        Home().SetLoadingScreen(false);
    }
}

TEST_F(CampaignTest, AFallenWorldBossCannotBeFoughtHoweverManyAreRanked) {
    OpenHub("#WorldBoss");
    WorldBossRecordsModel ranking{.Records = Ranked(60, &WorldBossRecord::Damage)};
    // The boss's own entry carries its remaining health as Damage. At 0 it ranks below the other
    // 59, outside the 50 rows, yet it still has to be found.
    ranking.Records[0]->PlayerId = "Boss";
    ranking.Records[0]->Damage = 0;
    Receive(ranking);
    EXPECT_EQ(Text("#BossHealth"), "Boss Health Remaining: 0");
    EXPECT_FALSE(CanPress("#FightBtn"));
    ExpectNoLayoutFaults();

    Tap("#WorldBossPanel/ExitBtn");
    // An empty ranking would clear the list if the closed panel took it in.
    Receive(WorldBossRecordsModel{});
    EXPECT_EQ(Home().UiContainer->WorldBossPanel->SocialHolder->ChildCount(), 50) << "a late reply is dropped";
}

}  // namespace
}  // namespace game
