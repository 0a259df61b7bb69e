/*
 * Drives the start scene from outside. A test loads it, plays the part of the login server and the
 * web, taps what a player would tap, then reads the texts, the preferences and the messages that
 * were sent. `Open` gets as far as the configuration, and `OpenReady` adds the connection and the
 * version check that come before a sign-in. Preferences and cached tables outlast a reload of the
 * scene, so several tests open it twice to see what was remembered. The journeys at the end run
 * against a started realm instead of scripted messages.
 */
#include "core/audio/audio_manager.h"
#include "core/diagnostics/exception_logger.h"
#include "core/helpers/text.h"
#include "core/panels/announcement_panel.h"
#include "core/scenes/scene_loader.h"
#include "core/start/servers/developer_forms.h"
#include "core/start/servers/server_panel.h"
#include "core/start/start_game_manager.h"
#include "core/start/start_game_manager_v2.h"
#include "core/state/globals.h"
#include "core/state/prefs.h"
#include "engine/platform/browser.h"
#include "engine/platform/deployment.h"
#include "engine/platform/device.h"
#include "engine/platform/locales.h"
#include "engine/platform/sign_in.h"
#include "engine/platform/window.h"
#include "engine/render3d/world_renderer.h"
#include "engine/scene/scenes.h"
#include "model/messages/session_messages.h"
#include "standin/core/realm.h"
#include "tests/fixtures/journey_test.h"
#include "tests/support/scripted_http.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;
using LoginModels::LoginModel;

const std::string NewsUrl = "http://host.test/api/vyr/newsv2.html";
const std::string SignInUrl = "http://host.test/sign-in";
const std::string TimedOut = "It appears the internet connection has timed out.";
// West comes first, is offline and has Id 7; East is online and has Id 0. The tests lean on that:
// East is shown while no other server was chosen, and the list must put it ahead of West.
// `Announcement` supplies the last line of the maintenance warning.
const std::string Configuration = R"({"News":"<b>Fresh</b>","Announcement":"Back at noon","Servers":[
    {"Id":7,"ServerLocation":"West","IsOnline":false},{"Id":0,"ServerLocation":"East","IsOnline":true}]})";

class StartTest : public GameTest {
protected:
    // Runs anew for each test and before any scene loads, so the scene finds these addresses when
    // it starts. `Web` can be used here although it is declared last, because member initializers
    // run before the constructor's body. The token sits in the shared `Globals`, where an earlier
    // test may have left one.
    StartTest() {
        auto& deployment = World::Get<Deployment>();
        deployment.Set("NewsUrl", NewsUrl);
        deployment.Set("SignInUrl", SignInUrl);
        deployment.Set("SiteUrl", "http://site.test");
        deployment.Set("StoreUrl", "http://store.test/game");
        Web.Answers[NewsUrl] = {200, Configuration};
        Globals::Get().Token = {};
    }

    // Half a second is enough for the scripted configuration to arrive, but nothing is heard from
    // the login server yet. A test that needs a connection must say so itself or use `OpenReady`.
    void Open() {
        SceneLoader::LoadEndpoint(SceneEndpoint::Start);
        Run(0.5f);
    }

    // The order matters: the client sends its version once it is connected, and the server's reply
    // follows. Build 56 is the client's own, and neither update flag is set, so the sign-in
    // buttons appear without any download of tables.
    void OpenReady() {
        Open();
        Say(ConnectionStateModel{.IsConnected = true});
        Say(VersionCheckModel{.ServerBuildVersionCode = 56});
        Run(0.5f);
    }

    // Takes the same road as a real message, as JSON through the connection, and runs frames so
    // that the scene has handled it before the next line of the test.
    template <class Model>
    void Say(const Model& message) {
        Login().Push(message.JsonSerialize());
        RunFrames();
    }

    // Looked up at each call, not kept: once the scene has connected again this is a different
    // server, with its own list of sent messages.
    ScriptedServer& Login() const { return Server(ClientServerType::Login); }
    std::string Dialog() { return Text("#AnnouncementPanel/Data"); }
    static float Progress() { return FindInWorld<StartGameManagerV2>()->ProgressBar->Fill(); }
    static std::string DeviceId() { return World::Get<Device>().UniqueIdentifier(); }

    // Shared by the test and the scene's requests: tests change `Answers` between loads and read
    // or clear `Requests`. An address without an answer acts as a failed request, which some tests
    // use on purpose.
    ScriptedHttp& Web = ScriptedHttp::Install();
};

TEST_F(StartTest, TheFirstRunChoosesTheDisplayByMemoryAndLaterRunsKeepThePlayersChoice) {
    // The values sit on both sides of each limit: 4095 MB gives quality 1, 4096 gives 2, and
    // post-processing stays on only in the 8192 row. The first element names `std::tuple`, and the
    // bare braces after it take that type.
    for (const auto& [memory, quality, post] : {std::tuple{4095, 1, false}, {4096, 2, false}, {8192, 2, true}}) {
        World::Get<Device>().SystemMemoryMb = memory;
        // Raised again before each load, since the start picks the quality by memory while this is
        // true. Post-processing is set to true as well, so the `false` expected in two rows can
        // only come from the start itself.
        Prefs::IsQualitySet.Set(true);
        Prefs::PostProcessing.Set(true);
        Open();
        EXPECT_EQ(World::Get<WorldRenderer>().QualityLevel, quality);
        EXPECT_EQ(Prefs::PostProcessing.Get(), post);
        EXPECT_EQ(Prefs::ScreenWidth.Get(), 1280);
    }
    // The flag is not raised again here, so the next load must take the stored quality of 0
    // instead of the 2 that 8192 MB would give.
    Prefs::Quality.Set(0);
    Prefs::BlockScreenDim.Set(-2);
    Prefs::TargetFramerate.Set(20);
    Open();
    EXPECT_EQ(World::Get<WorldRenderer>().QualityLevel, 0);
    EXPECT_FALSE(World::Get<Window>().KeepsAwake());
    // The stored 20 is kept as the player's value, while the world itself runs at 25 in this
    // scene.
    EXPECT_EQ(Globals::Get().TargetFramerate, 20);
    EXPECT_EQ(World::Current().TargetFrameRate, 25);
}

TEST_F(StartTest, TablesInAnyOrderAreCachedAndOnlyThenMayThePlayerSignIn) {
    Open();
    EXPECT_EQ(Web.Requests.size(), 1u);
    EXPECT_EQ(Text("#ServerText"), "East");
    Say(ConnectionStateModel{.IsConnected = true});
    EXPECT_EQ(Login().Sent<VersionCheckModel>().at(0).ClientBuildVersionCode, 56);
    // The server's build goes to the end of the label, hence b57 although the client is build 56.
    // `IsUpdateBigData` makes the scene wait for the tables before it offers a sign-in.
    Say(VersionCheckModel{.IsUpdateBigData = true, .ServerBuildVersionCode = 57});
    EXPECT_EQ(Text("#VersionText"), "Version: 0.56.003b57");
    World::Get<Locales>().Select(1);
    RunFrames();
    EXPECT_EQ(Text("#VersionText"), "Версия: 0.56.003b57") << "the label follows the language chosen after the check";
    World::Get<Locales>().Select(0);

    // Neither a broken message nor one that is no table may stop the login or count as progress,
    // as the 0.8 below confirms.
    ExpectError("login message");
    Login().Push("{broken");
    Say(TutorialSaveModel{});
    // Written as raw JSON so that one body with both kinds of list serves for each table type. The
    // doubled braces are literal ones to `fmt::format`.
    const auto table = [this](int type) {
        Login().Push(fmt::format(R"({{"ModelType":{},"List":[],"CostumeList":[],"Version":"v2"}})", type));
        RunFrames();
    };
    // Five tables are due, types 8 to 12. Four of them, out of order, make 4 / 5 = 0.8, and the
    // buttons must stay hidden until type 9 completes the set.
    for (const int type : {12, 10, 8, 11}) table(type);
    EXPECT_FLOAT_EQ(Progress(), 0.8f);
    EXPECT_EQ(Text("#ServerStatusText"), "Status: Getting data updates");
    EXPECT_FALSE(IsVisible("#GuestLogin") || IsVisible("#StartBtn") || IsVisible("#ServerBtn"));
    table(9);
    Wait("#GuestLogin");
    EXPECT_FALSE(IsVisible("#StartBtn") || IsVisible("#LogoutBtn") || IsVisible("#AppleLogin"));
    ExpectNoLayoutFaults();

    // A new start must report the version that came with the tables, which proves that they were
    // stored and not just held by the old scene.
    Open();
    Say(ConnectionStateModel{.IsConnected = true});
    EXPECT_EQ(Login().Sent<VersionCheckModel>().at(0).ClientBigDataVersion, "v2");
}

TEST_F(StartTest, AGuestWhoIsRefusedMayTryAgain) {
    // The value is appended to the device's identifier, so the request below must carry that
    // identifier followed by 3.
    Prefs::NewGuestCheat.Set("3");
    OpenReady();
    Tap("#GuestLogin");
    EXPECT_TRUE(IsVisible("#LoadingScreen"));
    const LoginModel request = Login().Sent<LoginModel>().at(0);
    EXPECT_EQ(std::tuple(request.Auth.Text(), request.LoginType, request.VersionCode),
              std::tuple(DeviceId() + "3", 1, 56));
    // A default `LoginModel` has no success in it and so stands for a refusal. It must leave the
    // connection open, because the second tap sends its request over the same one and makes the
    // count 2.
    Say(LoginModel{});
    EXPECT_EQ(Dialog(), "Server could not Authenticate");

    Tap("#Ok");
    Tap("#GuestLogin");
    EXPECT_EQ(Login().Sent<LoginModel>().size(), 2u);
    Say(LoginModel{.Success = true, .Token = "secret"});
    EXPECT_EQ(ActiveScene(), "LoadingScene");
    EXPECT_EQ(Globals::Get().Token, "secret");
    EXPECT_TRUE(Login().IsClosed);
}

TEST_F(StartTest, PlatformSignInSendsItsCodeAndLoggingOutForgetsEverything) {
    OpenReady();
    // There is no answer for `SignInUrl` yet, so the platform sign-in fails, and nothing may be
    // sent to the login server.
    Tap("#GooglePlayLogin");
    Wait("\"Google Play could not Authenticate\"");
    EXPECT_FALSE(IsVisible("#LoadingScreen"));
    EXPECT_TRUE(Login().Sent<LoginModel>().empty());

    Web.Answers[SignInUrl] = {200, R"({"AuthCode":"code"})"};
    OpenReady();
    // The start button is there because the method tapped above was remembered even though that
    // attempt failed. It repeats the platform sign-in, and the code from the web goes out with
    // login type 2.
    Tap("#StartBtn");
    RunFrames(2);
    const LoginModel request = Login().Sent<LoginModel>().at(0);
    EXPECT_EQ(std::pair(request.Auth.Text(), request.LoginType), std::pair(std::string{"code"}, 2));

    OpenReady();
    // Set by hand, as no server accepted a login in this test. Without it the check for an empty
    // token after logging out would prove nothing.
    Globals::Get().Token = "secret";
    Tap("#LogoutBtn");
    ExpectNoLayoutFaults();
    Tap("\"Yes\"");
    RunFrames(3);
    EXPECT_EQ(Prefs::LoginMethod.Get(), 0);
    EXPECT_EQ(Globals::Get().Token.Text(), "");
    EXPECT_EQ(SignIn::Current().ServerAuthCode(), "");
}

TEST_F(StartTest, ASignInThatNeverAnswersTimesOut) {
    Prefs::LoginMethod.Set(LoginMethod::Apple);
    OpenReady();
    Tap("#StartBtn");
    // The two runs enclose the limit: after 58 seconds there is no dialog yet, and 3 more, 61 in
    // all, bring it.
    Run(58);
    EXPECT_FALSE(IsVisible("#AnnouncementPanel"));
    Run(3);
    EXPECT_EQ(Dialog(), TimedOut);
    EXPECT_FALSE(IsVisible("#LoadingScreen"));
}

TEST_F(StartTest, AnOutdatedClientIsSentToTheStoreAndGoesNoFurther) {
    Open();
    // Both updates are asked for at once, and the client's must win. The 61 seconds that follow
    // outlast the usual time-out, which may not replace this dialog, and cancelling it must not
    // open the way to a sign-in.
    Say(VersionCheckModel{.IsUpdateClient = true, .IsUpdateBigData = true});
    Tap("\"Update\"");
    EXPECT_EQ(World::Get<Browser>().LastOpened(), "http://store.test/game");
    Run(61);
    EXPECT_EQ(Text("#AnnouncementPanel/Title"), "UPDATE");
    Tap("\"Cancel\"");
    EXPECT_FALSE(IsVisible("#GuestLogin"));

    OpenReady();
    Tap("#GuestLogin");
    // The login answer can ask for the update too, and then even a success leads to the dialog.
    Say(LoginModel{.Success = true, .Update = true});
    EXPECT_EQ(Text("#AnnouncementPanel/Title"), "UPDATE");
}

TEST_F(StartTest, NewsAreLiteralAndMarkedUntilRead) {
    OpenReady();
    EXPECT_TRUE(IsVisible("#NewsNotification"));
    Tap("#NewsButton");
    // The tags must be visible as text, so news from the web cannot format the panel.
    Wait("\"<b>Fresh</b>\"");
    ExpectNoLayoutFaults();
    Tap("#NewsButton");
    EXPECT_FALSE(IsVisible("#NewsPanel"));
    // The same news on a second start carries no mark, so having read it was stored beyond the
    // scene.
    OpenReady();
    EXPECT_FALSE(IsVisible("#NewsNotification"));
    Tap("#TermsOfService");
    EXPECT_EQ(World::Get<Browser>().LastOpened(), "http://site.test/tos");
}

TEST_F(StartTest, TheServerListStoresTheIdAndWarnsOfMaintenance) {
    Prefs::LoginMethod.Set(LoginMethod::Guest);
    OpenReady();
    Tap("#ServerBtn");
    // Closing and opening again must not double the rows: the list below still has one name and
    // one state for each server.
    Tap("#ServerPanel/ExitBtn");
    Tap("#ServerBtn");
    ExpectNoLayoutFaults();
    EXPECT_EQ(Texts("#Holder"), (Strings{"East", "Online", "West", "Offline"}));
    Tap("\"West\"");
    Wait("#AnnouncementPanel");
    // Choosing a server also forgets the sign-in method, here from guest to 0, because a saved
    // login belongs to the server it was made on.
    EXPECT_EQ(std::pair(Prefs::LoginServer.Get(), Prefs::LoginMethod.Get()), std::pair(7, 0));
    EXPECT_EQ(Dialog(), "This server is under maintinence. Please try back later!\nBack at noon");
    EXPECT_FALSE(Login().IsClosed) << "it connects all the same";
}

TEST_F(StartTest, TheServerListMakesRowsOnlyForTheServersInViewAndEachRowChoosesItsOwn) {
    constexpr int servers = 200'000;
    std::string list;
    // Each Id equals its position and its number in the name, so the row tapped after scrolling
    // shows at once whether it kept its own server.
    for (int id = 0; id < servers; ++id) {
        list.append(id == 0 ? "" : ",")
            .append(fmt::format(R"({{"Id":{0},"ServerLocation":"Shard {0}","IsOnline":true}})", id));
    }
    Web.Answers[NewsUrl] = {200, R"({"Servers":[)" + list + "]}"};
    Prefs::LoginMethod.Set(LoginMethod::Guest);
    OpenReady();
    Tap("#ServerBtn");
    auto& holder = Find("#ServerPanel/Holder").Get<VirtualList>();
    EXPECT_EQ(holder.Count(), servers);
    // Inactive rows are counted too, so hidden rows cannot pass for rows never made.
    EXPECT_LT(holder.GetNode().FindAll<ServerObject>(Search::IncludeInactive).size(), 20U);

    holder.ScrollToItem(150'000);
    RunFrames(2);
    Tap("\"Shard 150000\"");
    EXPECT_EQ(Prefs::LoginServer.Get(), 150'000);
}

TEST_F(StartTest, AConfigurationThatCannotBeUsedResetsTheServer) {
    ExpectError("configuration");
    // The first four bodies hold no usable list of servers. The last is valid but lists only Ids 7
    // and 0, so the stored 3 matches nothing. Each case must end in the same dialog and in server
    // 0.
    for (const std::string& body : Strings{"<html>", "null", "{}", R"({"Servers":[]})", Configuration}) {
        Prefs::LoginServer.Set(3);
        Web.Answers[NewsUrl] = {200, body};
        Open();
        EXPECT_EQ(Dialog(), TimedOut + "\nMessage: Network Error Get Config") << body;
        EXPECT_EQ(Prefs::LoginServer.Get(), 0);
    }
    // The valid configuration is still the scripted answer and the stored server is now 0, so
    // trying again succeeds.
    Tap("\"Reconnect\"");
    Wait("\"Status: Config set\"");
}

TEST_F(StartTest, AFailedNewsAnswerIsNoConfigurationWhateverItReadsAs) {
    Prefs::LoginServer.Set(7);
    // The body would be usable, but the status decides. Unlike an unusable answer with status 200,
    // a failed one leaves the stored server at 7.
    Web.Answers[NewsUrl] = {500, Configuration};
    Open();
    EXPECT_EQ(Dialog(), TimedOut + "\nMessage: Network Error Get Config");
    EXPECT_EQ(FindInWorld<StartGameManagerV2>()->NewsText->Text(), "Could not connect to news server.");
    EXPECT_EQ(Text("#ServerStatusText"), "Status: Getting Config...");
    EXPECT_EQ(Prefs::LoginServer.Get(), 7) << "the answer said nothing of the chosen server";

    AddContent(R"(<Scene key="Earlier" component="StartGameManager"><EarlierStartScreen/></Scene>)");
    for (const auto& [answer, shown] : {std::pair{HttpResponse{200, "Fresh"}, "Fresh"},
                                        {{503, "<html>Busy</html>"}, "Could not connect to news server."}}) {
        Web.Answers["http://host.test/api/vyr/news.html"] = answer;
        World::Get<Scenes>().Load("Earlier");
        RunFrames();
        // The manager may not exist yet or may still have empty news, so both are checked before
        // the text is compared.
        WaitUntil([] {
            return FindInWorld<StartGameManager>() && !FindInWorld<StartGameManager>()->NewsText->Text().empty();
        });
        EXPECT_EQ(FindInWorld<StartGameManager>()->NewsText->Text(), shown) << answer.Status;
    }
}

TEST_F(StartTest, WithNoNewsServerTheListIsEmptyAndIsNoDeadEnd) {
    Prefs::LoginServer.Set(7);
    Web.Answers.clear();
    Open();
    // Leaving the dialog leads to the server list, and leaving the empty list leads back to the
    // dialog, so the player can always try again.
    Tap("#AnnouncementPanel/Cancel");
    Wait("\"No servers are listed.\"");
    Tap("#ServerPanel/ExitBtn");
    Wait("\"Reconnect\"");
    EXPECT_EQ(Prefs::LoginServer.Get(), 7);
}

TEST_F(StartTest, ALoginServerThatIsLostOrSilentEndsInTheDialog) {
    Open();
    Login().Drop();
    RunFrames();
    EXPECT_EQ(Dialog(), TimedOut + "\nMessage: Peer Disconnected");
    Open();
    Run(61);
    EXPECT_EQ(Dialog(), TimedOut + "\nMessage: Network Error No answer");
}

TEST_F(StartTest, AfterALostConnectionTheWayBackStaysAndASignInConnectsAgain) {
    OpenReady();
    Tap("#GuestLogin");
    // Kept so that the server met after reconnecting can be told from this one by its address.
    const ScriptedServer& lost = Login();
    Login().Drop();
    Run(61);
    EXPECT_EQ(Dialog(), TimedOut + "\nMessage: Peer Disconnected") << "the time-out leaves the way back";
    EXPECT_TRUE(IsVisible("\"Servers\""));
    EXPECT_FALSE(IsVisible("#LoadingScreen"));

    // Should another dialog take its place, the sign-in buttons are in reach once it is closed.
    Find("#AnnouncementPanel").Get<AnnouncementPanel>().Close();
    Tap("#GuestLogin");
    ASSERT_NE(&Login(), &lost);
    EXPECT_TRUE(IsVisible("#LoadingScreen"));
    Say(ConnectionStateModel{.IsConnected = true});
    Say(VersionCheckModel{.ServerBuildVersionCode = 56});
    // The tap came before the new connection was ready, so the request had to wait for the version
    // check. It is the first login on this server and still uses the guest's method.
    EXPECT_EQ(Login().Sent<LoginModel>().at(0).Auth.Text(), DeviceId()) << "it signs in on the new connection";
}

TEST_F(StartTest, AFailedDownloadDoesNotGoOn) {
    World::Get<Deployment>().Set("ContentUrl", "http://host.test");
    Open();
    EXPECT_EQ(Text("#ServerStatusText"), "Status: Config set") << "a failed query counts as nothing missing";

    // 3145727 is one byte short of 3 * 1048576, so the offer must say 2mb: the size is rounded
    // down.
    Web.Answers["http://host.test/manifest.json"] = {
        200, R"({"Files":[{"Name":"a.xml","Labels":["download"],"Size":3145727,"Sha256":"00"}]})"};
    Open();
    Wait("#AnnouncementPanel");
    EXPECT_EQ(Dialog(),
              "You need to download 2mb of content to play Dunmarrow. Make sure you're using wifi before you begin!");
    // Cleared so that the count below covers only what follows the tap: the one request for the
    // file, which has no answer and fails.
    Web.Requests.clear();
    Tap("#Ok");
    Wait("\"Reconnect\"");
    EXPECT_EQ(Text("#ServerStatusText"), "Downloading 0.00/2mb");
    EXPECT_EQ(Web.Requests.size(), 1u) << "the configuration is not fetched";
}

TEST_F(StartTest, TheOfferCountsOnlyWholeMegabytes) {
    World::Get<Deployment>().Set("ContentUrl", "http://host.test");
    // One byte below a whole megabyte is offered as 0mb, yet the offer is still made.
    Web.Answers["http://host.test/manifest.json"] = {
        200, R"({"Files":[{"Name":"a.xml","Labels":["download"],"Size":1048575,"Sha256":"00"}]})"};
    Open();
    Wait("#AnnouncementPanel");
    EXPECT_EQ(Dialog(),
              "You need to download 0mb of content to play Dunmarrow. Make sure you're using wifi before you begin!");
}

TEST_F(StartTest, TheDeveloperFormsShowTheCurrentValues) {
    World::Get<Deployment>().Set("TestServerIp", "10.0.0.2");
    Prefs::LoginServer.Set(-1);
    auto& selection = ShowLayout("ServerSelectionPanel").Get<ServerSelectionPanel>();
    selection.Show();
    ExpectNoLayoutFaults();
    EXPECT_EQ(selection.IpField->Text(), "10.0.0.2");
    // Text that is no number is saved as 0, while the untouched main port comes out as 9060.
    selection.BattlePortField->SetText("port");
    Tap("#SaveBtn");
    EXPECT_EQ(std::tuple(selection.MainPort, selection.BattlePort, selection.IsActive()), std::tuple(9060, 0, false));

    MainScreenManager& home = OpenHome();
    // A key that is already stored must not be shown in the form, so the field is expected to be
    // empty.
    Globals::Get().LoginKey = "secret";
    auto& form = ShowLayout("LoginPanelPrototype").Get<LoginPanelPrototype>();
    form.Show(home);
    ExpectNoLayoutFaults();
    EXPECT_EQ(form.LoginKey->Text(), "");
    const auto before = home.Player;
    Tap("#LoginBtn");
    EXPECT_NE(&*home.Player, &*before) << "the account was loaded again";
    EXPECT_FALSE(form.IsActive());
}

class StartJourney : public JourneyTest, public testing::WithParamInterface<standin::Protocol> {};

TEST_P(StartJourney, FromAColdStartToHomeAndBackWithTheSavedMethod) {
    StartStandin({.Transport = GetParam(), .Veteran = true});
    Speed = 10;
    StartAtTitle();
    Wait("#AnnouncementPanel/Ok");
    Tap("#Ok");
    // Each transport is paired with a different method, so the two runs together cover both ways
    // to sign in.
    const char* method = GetParam() == standin::Protocol::Udp ? "#GuestLogin" : "#GooglePlayLogin";
    Wait(method, 300);
    Tap(method);
    WaitForHome();
    // Copied, since the home screen it comes from is gone once the title loads again.
    const String playerId = Home().Player->PlayerId;

    StartAtTitle();
    Wait("#StartBtn", 300);
    // Going back to the title must not start a second player of background sound beside the first.
    EXPECT_EQ(World::Current().Root().FindAll<BackgroundSfx>().size(), 1u);
    Tap("#StartBtn");
    WaitForHome();
    EXPECT_EQ(Home().Player->PlayerId, playerId);

    // Bug reports upload the log.
    for (const RichText& line : World::Get<ExceptionLogger>().GetQueue()) {
        // The device's identifier counts as a secret because a guest signs in with it.
        for (const std::string& secret : {Globals::Get().Token.Text(), World::Get<Device>().UniqueIdentifier()}) {
            EXPECT_FALSE(Contains(line.PlainText(), secret)) << line.PlainText();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Transports, StartJourney, testing::Values(standin::Protocol::Udp, standin::Protocol::Tcp));

TEST_F(JourneyTest, TheEarlierStartSceneSignsInButHasNoConfigurationToGoOnWith) {
    StartStandin();
    Speed = 10;
    World::Get<Device>().SystemMemoryMb = 1500;
    // The port is known only once the realm has started, so the scene's content is written
    // afterwards.
    AddContent(fmt::format(R"(<Scene key="Earlier" component="StartGameManager" LoginPort="{}">
                                <EarlierStartScreen/>
                              </Scene>)",
                           Realm().Login.Port()));
    World::Get<Scenes>().Load("Earlier");
    Wait("\"Status: Connected\"", 300);
    EXPECT_EQ(Prefs::Quality.Get(), 1);
    EXPECT_TRUE(Text("#Data").starts_with("Based on your device hardware"));
    Tap("#Ok");
    WaitUntil([this] { return !Texts("#NewsText").empty(); });
    EXPECT_EQ(Text("#ServerText"), "EastUS");
    ExpectNoLayoutFaults();

    // Signing in itself works and leads to the loading scene; the failure comes there, and this
    // announces the error that it logs.
    ExpectError("connecting");
    Tap("#GuestLogin");
    Wait("\"Reconnect\"");
    EXPECT_EQ(ActiveScene(), "LoadingScene");

    World::Get<Scenes>().Load("EarlierGameStart");
    Wait("#ServersBtn");
    // Nothing listens on this scene's own port, and the dialog that says so would come between the taps below.
    Wait("\"Reconnect\"", 300);
    Find("#AnnouncementPanel").Get<AnnouncementPanel>().Close();
    Tap("#ServersBtn");
    Tap("#TestDevServerBtn");
    // The test server is stored as -1, and as with any other choice of server the saved method is
    // dropped.
    EXPECT_EQ(std::pair(Prefs::LoginServer.Get(), Prefs::LoginMethod.Get()), std::pair(-1, 0));
}

}  // namespace
}  // namespace game
