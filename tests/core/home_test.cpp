/*
 * Drives the loading scene and the home screen against a scripted server. A test shapes Account or
 * a global, opens a scene, feeds it server messages with Receive, then reads back layout text,
 * visibility and the messages the client sent. It reaches the home screen through OpenHome, or by
 * hand with ConnectFor and a received account when the steps in between matter. An expected error
 * is declared with ExpectError before the step that raises it, and Run lets time pass between a
 * tap and its check.
 */
#include <fstream>

#include "core/audio/audio_manager.h"
#include "core/helpers/text.h"
#include "core/net/network_persistor.h"
#include "core/panels/announcement_panel.h"
#include "core/panels/notification_panel.h"
#include "core/scenes/scene_loader.h"
#include "core/state/globals.h"
#include "core/state/resource_consts.h"
#include "engine/audio/audio.h"
#include "engine/platform/paths.h"
#include "engine/render3d/scenery/scenery.h"
#include "engine/scene/left_out.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "model/messages/messages.h"
#include "model/records/deck.h"
#include "tests/fixtures/journey_test.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

// The dialog's text both for a request left unanswered and for a dropped connection. A drop adds a
// second line with its message, so those tests compare against this text plus that line.
const std::string Timeout = "It appears the internet connection has timed out.";

using LoadingTest = GameTest;
using HomeTest = GameTest;

// The login must wait for a state that says connected: the first state model says it is not, and
// no LoginModel may have gone out by then.
TEST_F(LoadingTest, AnswersTheGreetingWithTheTokenAndWaitsForTheAccount) {
    ConnectFor(ClientServerType::Main);
    Receive(ConnectionStateModel{.IsConnected = false});
    EXPECT_TRUE(Sent<IdleModels::LoginModel>().empty());
    Receive(ConnectionStateModel{.IsConnected = true});
    EXPECT_EQ(LastSent<IdleModels::LoginModel>().LoginId, "token");

    // Unreadable text, a progress message with no player and an unrelated model must all leave the
    // loading scene standing, so that the real account can still get through afterwards.
    ExpectError("message");
    ReceiveText("{not json");
    Receive(ResumePlayerProgressModel{});
    Receive(LevelUpModel{});
    ExpectNoLayoutFaults();
    EXPECT_EQ(ActiveScene(), "LoadingScene");

    // The connection opened for loading is carried on into the home screen, so it must still be
    // open after the scene has changed.
    Receive(ResumePlayerProgressModel{.Player = Account});
    WaitForHome();
    EXPECT_FALSE(Server().IsClosed);
}

TEST_F(LoadingTest, SendsAPlayerWhoHasNotWonTheFirstStageToIt) {
    // Without this entry the same account message leads to the intro instead of home, where the
    // test above ends with an untouched account.
    Account->StoryModeCounter.Remove("1-1");
    ConnectFor(ClientServerType::Main);
    Receive(ResumePlayerProgressModel{.Player = Account});
    EXPECT_EQ(SceneLoader::Endpoint(), SceneEndpoint::Intro);
    // The main connection is given up here because the intro goes on over a battle connection,
    // which is opened next.
    EXPECT_TRUE(Server().IsClosed);

    ConnectFor(ClientServerType::Battle);
    Receive(ConnectionStateModel{.IsConnected = true});
    const auto game = LastSent<CreateGameModel>();
    EXPECT_EQ(game.BattleData, "1-1");
    EXPECT_EQ(game.PlayerId, Account->PlayerId);
    EXPECT_EQ(game.NetPeerId, ScriptedServer::PeerId);
}

TEST_F(LoadingTest, AServerThatIsLostOrSilentEndsInTheDialog) {
    ConnectFor(ClientServerType::Main);
    Receive(ResumePlayerProgressModel{.Player = Account});
    Server().Drop();
    Run(1);
    EXPECT_EQ(Text("#AnnouncementPanel/Data"), Timeout + "\nMessage: Peer Disconnected");

    ConnectFor(ClientServerType::Main);
    // No message follows this second connect, so the dialog has to come from the silence alone.
    Wait("\"Reconnect\"", 61);
}

TEST_F(LoadingTest, EveryBackgroundCanBeBuilt) {
    ConnectFor(ClientServerType::Main);
    const SceneLoader& loader = *FindInWorld<SceneLoader>();
    for (const std::string& key : loader.Backgrounds) {
        loader.Background->DestroyChildren();
        EXPECT_EQ(Instantiate(key, *loader.Background).FindAll<Scenery>().size(), 1u) << key;
        // Runs each background for a moment, so that one which builds but fails in its first
        // updates shows too.
        Run(0.1f);
    }
}

TEST_F(HomeTest, WithNoConnectionItGoesBackToTheStart) {
    // Loads the home scene by name without a ConnectFor before it, so the scene itself has to
    // notice that it has no connection.
    World::Get<Scenes>().Load("MainScene");
    WaitUntil([] { return ActiveScene() == "GameStart"; });
}

TEST_F(HomeTest, ShowsTheAccountAndItsBadges) {
    // The tag has to reach the label as typed; if the name were read as markup, the "<b>" would
    // vanish from it.
    Account->PlayerName = "<b>Rowan";
    Account->Gold = 1234567;
    // 999 of 1000 is 99.9 percent. The label cuts the fraction off, as rounding would show 100%
    // before the level is reached.
    Account->Exp = 999;
    Account->ExpToLevel = 1000;
    Account->HeroTicket = 1;
    // Null lists, here and in the decks below, must count as empty: home still opens without
    // layout faults and the mail button shows no badge.
    Account->MailList = nullptr;
    Account->MissionCollection = nullptr;
    Account->EventList = nullptr;
    for (const auto& deck : Account->Decks) deck->Heroes = nullptr;
    OpenHome();
    EXPECT_EQ(Text("#Hud/PlayerName"), "<b>Rowan");
    EXPECT_EQ(Text("#Hud/Gold"), "1,234,567");
    EXPECT_EQ(Text("#ExpPercent"), "99%");
    EXPECT_TRUE(IsVisible("#CardStoreBtn/Notification"));
    EXPECT_FALSE(IsVisible("#MailBtn/Notification"));
    // The global PlayerId is checked against AccountId. The account's own PlayerId is a separate
    // field, which the messages to the server use.
    EXPECT_EQ(Globals::Get().PlayerId, Account->AccountId);
    ExpectNoLayoutFaults();

    // With nothing to divide by, the percentage must fall back to 0. The account arrives while
    // home is already open, so this also covers a refresh in place.
    Account->ExpToLevel = 0;
    Receive(ResumePlayerProgressModel{.Player = Account});
    EXPECT_EQ(Text("#ExpPercent"), "0%");
    EXPECT_FALSE(IsVisible("#SeasonalEventButton"));
}

TEST_F(HomeTest, LocksWhatTheLevelHasNotEarned) {
    // Level 9 is one short of Gem Inscription and six short of the guild, but enough for the fuse
    // button to have no blocker.
    Account->Level = 9;
    OpenHome();
    EXPECT_FALSE(IsVisible("#FuseBtn/Blocker"));
    for (const auto& [button, text] : {std::pair{"#SkillTreeBtn", "Gem Inscription unlocks at level 10"},
                                       {"#GuildButton", "Guild unlocks at level 15"}}) {
        Tap(button);
        Run(0.3f);
        EXPECT_EQ(Text("#NotificationPanel/Message"), text);
        // Dismisses the notice; if it stayed open, the caption check after the loop could pass on
        // the old one.
        Tap("#NotificationPanel/Message");
    }
    Tap("\"Gems\"");
    Run(0.3f);
    EXPECT_TRUE(IsVisible("#NotificationPanel")) << "the caption explains the lock too";
    // A locked button must not reach the server. Once unlocked, and with no guild, the same button
    // asks for the guild list.
    EXPECT_TRUE(Sent<GetAllGuildsModel>().empty());
}

TEST_F(HomeTest, APanelThatDimsTheHomeScreenTakesTheDimmingAwayAsItCloses) {
    OpenHome();
    // Any home panel that is open closes, and the last one to close takes the dimming with it.
    for (const char* button : {"#DecksBtn", "#InventoryBtn", "#MailBtn", "#CollectionBtn", "#AdventureBtn"}) {
        SCOPED_TRACE(button);
        Tap(button);
        Run(0.3f);
        EXPECT_TRUE(IsVisible("#PanelScreenFadeOut"));
        Home().UiContainer->HideAllPanels();
        Run(0.3f);
        EXPECT_FALSE(IsVisible("#PanelScreenFadeOut"));
        // A vanished fade is not enough: the panels must have left the container as well.
        EXPECT_THAT(Home().UiContainer->Panels->FindAll<PanelBase>(), testing::IsEmpty());
    }
    // A panel that opens over a dimming one leaves the dimming to it.
    Tap("#MailBtn");
    Run(0.3f);
    Tap("#MailPanel/NavigationBtn");
    Run(0.3f);
    Tap("#NavigationPanel/ExitBtn");
    Run(0.3f);
    EXPECT_TRUE(IsVisible("#PanelScreenFadeOut"));
    Tap("#MailPanel/ExitBtn");
    Run(0.3f);
    EXPECT_FALSE(IsVisible("#PanelScreenFadeOut"));

    // One hidden without its close is told of, and the dimming goes with it.
    Tap("#HeroesBtn");
    Run(0.3f);
    ExpectError("HeroesPanel was hidden without its Close");
    World::Current().Root().FindNamed("HeroesPanel")->SetActive(false);
    Run(0.3f);
    EXPECT_FALSE(IsVisible("#PanelScreenFadeOut"));
}

TEST_F(HomeTest, ClosingEveryPanelSoundsTheBackButtonOnce) {
    OpenHome();
    Tap("#MailBtn");
    Run(0.3f);
    Tap("#MailPanel/NavigationBtn");
    Run(0.3f);
    int backSounds = 0;
    // The listener is added once both panels are open, so sounds made by opening them are not
    // counted. Two panels close but one sound is expected, which makes it one for each call and
    // not for each panel.
    World::Get<Audio>().Started.Add(Home(),
                                    [&](const Voice& voice) { backSounds += voice.Clip.Name() == "click-back"; });
    Home().UiContainer->HideAllPanels();
    EXPECT_EQ(backSounds, 1);
    EXPECT_THAT(Home().UiContainer->Panels->FindAll<PanelBase>(), testing::IsEmpty());
    Home().UiContainer->HideAllPanels();
    EXPECT_EQ(backSounds, 1) << "nothing was open";
}

/// A home shell whose wiring forgets a button.
class ForgetfulContainer : public UiContainer {
public:
    Handle<Node> Shell;
    // Left out of WIRED on purpose, since this omission is what the test below expects to be told
    // of.
    Handle<Button> BountyBtn;
    WIRED(Shell)
};

TEST_F(HomeTest, AFieldThatTheShellsWiringForgetsIsToldAndTheHomeScreenRuns) {
    // The scene file names its components by class name, so the class has to be registered before
    // the scene loads.
    World::Get<Registry>().Add<ForgetfulContainer>();
    std::ifstream file{ShareFolder() / "content/scenes/home.xml"};
    const std::string scene{std::istreambuf_iterator<char>{file}, {}};
    // Swaps only the component's name, so the rest of the shell is the real one. It depends on
    // this exact attribute text in home.xml: if that changes, nothing is replaced and the expected
    // error never comes.
    AddContent(ReplaceAll(scene, "\"MainScreenManager UiContainer\"", "\"MainScreenManager ForgetfulContainer\""));
    ExpectError(
        "ForgetfulContainer: the WIRE or WIRED lines of tests/core/home_test.cpp lack the handle field BountyBtn");
    OpenHome();
    EXPECT_THAT(World::Get<LeftOut>().Faults, testing::ElementsAre(testing::HasSubstr("the handle field BountyBtn")));
    Tap("#MailBtn");
    Run(0.3f);
    EXPECT_TRUE(IsVisible("#MailPanel"));
}

TEST_F(HomeTest, AnUnansweredRequestTimesOutAndReconnectClosesTheConnection) {
    // Without a guild the button asks for the guild list, which gives the test a request that
    // nobody answers.
    Account->GuildId = nullptr;
    OpenHome();
    Tap("#GuildButton");
    EXPECT_EQ(Sent<GetAllGuildsModel>().size(), 1u);
    // The overlay is still up at 29 seconds and gone at 31, so the limit lies between the two.
    Run(29);
    EXPECT_TRUE(IsVisible("#LoadingScreen"));
    Run(2);
    EXPECT_FALSE(IsVisible("#LoadingScreen"));
    EXPECT_EQ(Text("#AnnouncementPanel/Data"), Timeout);

    // Set only after the timed runs, so that it cannot stretch them. Reconnecting must bring the
    // scale back to 1, or the next scene would run slowed.
    World::Current().TimeScale = 0.5f;
    Tap("\"Reconnect\"");
    EXPECT_EQ(SceneLoader::Endpoint(), SceneEndpoint::Start);
    EXPECT_TRUE(Server().IsClosed);
    EXPECT_EQ(World::Current().TimeScale, 1);
}

TEST_F(HomeTest, ARequestThatCannotLeaveShowsNoOverlayAndSoNoTimeOut) {
    Account->GuildId = nullptr;
    OpenHome();
    // Takes the client away beneath an open home screen, so the request fails at once instead of
    // going unanswered.
    Home().NetworkPersistor->NetClient.reset();
    ExpectError("The scene has no connection");
    Tap("#GuildButton");
    EXPECT_FALSE(IsVisible("#LoadingScreen"));
    // 31 seconds is past the limit that the test above brackets, so a timer started by the failed
    // request would have shown its dialog by now.
    Run(31);
    EXPECT_FALSE(IsVisible("#AnnouncementPanel"));
}

TEST_F(HomeTest, ABadMessageFailsAlone) {
    OpenHome();
    // One error for each of the four inputs below, in their order: cut-off JSON, an unknown type
    // number, a type that the home screen does not serve, and progress without a player.
    for (const char* error : {"message", "no handler 9999Event", "not implemented", "ResumePlayerProgress"}) {
        ExpectError(error);
    }
    ReceiveText("[1,");
    ReceiveText(R"({"ModelType":9999})");
    Receive(VersionCheckModel{});
    Receive(ResumePlayerProgressModel{});
    // The earlier player must survive, as a message without one may not overwrite it with null.
    EXPECT_EQ(Home().Player->PlayerId, Account->PlayerId);

    // An error counts as an answer, so it has to lift the overlay as well as show its text, with
    // the tag left as typed.
    Home().SetLoadingScreen(true);
    Receive(ErrorModel{.Message = "<color=red>No"});
    Run(0.3f);
    EXPECT_EQ(Text("#NotificationPanel/Message"), "<color=red>No");
    EXPECT_FALSE(IsVisible("#LoadingScreen"));
}

TEST_F(HomeTest, QueuedMessagesWaitForTheCameraAndAreClearedOnlyOnARefresh) {
    ExpectError("message");
    Account->Level = 14;
    // The first entry cannot be read and the second is a level-up; the broken one must not keep
    // the next from being shown.
    Account->EventList = {"{broken", LevelUpModel{}.JsonSerialize()};
    ConnectFor(ClientServerType::Main);
    Receive(ResumePlayerProgressModel{.Player = Account});
    Wait("#Hud");
    Run(0.5f);
    // The hud is already up, but the queued level-up has to hold back a little longer.
    EXPECT_FALSE(Home().LevelNotificationPanel->IsActive());
    Wait("\"LEVEL 14\"");
    EXPECT_TRUE(IsVisible("#GuildButton/Blocker"));
    // The account that opened home leaves the stored events alone. Only the second one, received
    // with home already open, sends the clear.
    EXPECT_TRUE(Sent<ClearPlayerEventsModel>().empty());

    Receive(ResumePlayerProgressModel{.Player = Account});
    EXPECT_EQ(LastSent<ClearPlayerEventsModel>().PlayerId, Account->PlayerId);
}

TEST_F(HomeTest, ALostConnectionCannotBeDismissed) {
    OpenHome();
    Receive(ConnectionStateModel{.IsConnected = false});
    Run(0.3f);
    // Clicks the dialog's own node rather than a button, and the dialog has to stay.
    Home().AnnouncementPanel->GetNode().Get<PointerHandler>().OnPointerClick({});
    EXPECT_EQ(Text("#AnnouncementPanel/Data"), Timeout + "\nMessage: Peer Disconnected");
}

TEST_F(HomeTest, ADialogGivenNoTitleIsANotification) {
    AnnouncementPanel& dialog = *OpenHome().AnnouncementPanel;
    const Action nothing = [] {};
    for (const Action& show :
         std::vector<Action>{[&] { dialog.Show("plain"); }, [&] { dialog.Show("two buttons", nothing, nullptr); },
                             [&] { dialog.Show("empty title", nothing, "Go", "", "", true); }}) {
        // Each round first sets another title, so that the default has to be written anew and
        // cannot be left over from the round before.
        dialog.Show("warned", nothing, "Ok", "WARNING", "", true);
        EXPECT_EQ(Text("#AnnouncementPanel/Title"), "WARNING");
        show();
        EXPECT_EQ(Text("#AnnouncementPanel/Title"), "NOTIFICATION") << Text("#AnnouncementPanel/Data");
    }
}

TEST_F(HomeTest, NamesTheLastMissingTable) {
    // Both tables are null before home opens, so the order of these two lines plays no part. The
    // dialog ends with one name, and the hero table's is the one that stays.
    ResourceConsts::Get().NpcList = nullptr;
    ResourceConsts::Get().HeroList = nullptr;
    OpenHome();
    EXPECT_TRUE(Text("#AnnouncementPanel/Data").ends_with("Error Type: Refresh Static Hero Data"));
}

TEST_F(HomeTest, RejoinsItsLobbyAndLeavesForTheLobbysBattle) {
    // A lobby left in the globals is what makes home announce the player to it again on opening.
    Globals::Get().MultiplayerModel = Make<MultiplayerLobbyModel>(MultiplayerLobbyModel{.LobbyId = 42});
    OpenHome();
    const auto rejoin = LastSent<MultiplayerLobbyChangePlayerModel>();
    EXPECT_EQ(rejoin.LobbyId, 42);
    EXPECT_EQ(rejoin.Status, MultiplayerChangePlayerStatus::Unknown);

    Receive(CreateGameModel{.BattleData = "1-15", .GameId = 5});
    EXPECT_TRUE(Server().IsClosed);
    EXPECT_EQ(SceneLoader::Endpoint(), SceneEndpoint::Battle);
    EXPECT_EQ(Globals::Get().GameModel->GameId, 5);
}

TEST_F(HomeTest, ASecondVisitEndsTheFirstVisitsMusic) {
    OpenHome();
    // A handle tests false once its target is destroyed, so keeping it across the scene change
    // shows when the first music ends.
    const Handle<BackgroundSfx> first = Home().AudioManager->BackgroundMusic;
    ConnectFor(ClientServerType::Main);
    // Connecting again must not cut the music; it ends only when the second home screen opens.
    EXPECT_TRUE(first->Source->IsPlaying());
    OpenHome();
    EXPECT_FALSE(first);
}

// Repeats the plain opening under JourneyTest, so that the way to home is covered by that fixture
// as well as by GameTest.
TEST_F(JourneyTest, ReachesHomeOnTheStandIn) {
    OpenHome();
    EXPECT_EQ(Text("#Hud/PlayerName"), Account->PlayerName);
}

}  // namespace
}  // namespace game
