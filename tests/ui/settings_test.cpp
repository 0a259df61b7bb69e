/*
 * Drives the settings, bug report, debug, account, name and help panels as a player would, by
 * tapping named controls and typing. The results are read from what a player or server would
 * notice: stored preferences, the window's size, sent messages and visible texts. Most tests open
 * the home screen first; account linking also runs under `JourneyTest`, and surrender under
 * `BattleTest`.
 */
#include "core/diagnostics/exception_logger.h"
#include "core/scenes/scene_loader.h"
#include "core/state/globals.h"
#include "core/state/prefs.h"
#include "engine/platform/window.h"
#include "engine/ui/slider.h"
#include "model/messages/session_messages.h"
#include "tests/fixtures/battle_test.h"
#include "tests/fixtures/journey_test.h"
#include "ui/diagnostics/debug_panel.h"
#include "ui/help/help_panel.h"
#include "ui/name_entry/name_selection_panel.h"
#include "ui/settings/settings_panel.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

using SettingsTest = GameTest;

TEST_F(SettingsTest, AppliesNothingUntilSavedAndKeepsAnUnlistedResolution) {
    OpenHome();
    // 1400 by 720 stands for a size the resolution slider does not offer. Saving without touching
    // the slider must leave the window at that width and store no width, hence the 0 expected
    // below.
    Resize(1400, 720);
    Tap("#SettingsBtn");
    EXPECT_TRUE(Find("#High").Get<Toggle>().IsOn());
    Tap("#LowQualityToggle");
    Tap("#SettingsPanel/ExitBtn");
    // The panel was closed by its exit button, so the low quality toggle tapped before must have
    // left no trace.
    EXPECT_EQ(Prefs::TargetFramerate.Get(), 30);

    Tap("#SettingsBtn");
    // The same toggle is tapped again, since the earlier choice was dropped, and this time `#Save`
    // applies it.
    for (const char* control : {"#LowQualityToggle", "#Low", "#MuteMenuSfx", "#BlockScreenDim", "#Save"}) Tap(control);
    EXPECT_EQ(World::Current().TargetFrameRate, 20);
    EXPECT_EQ(Prefs::Quality.Get(), 0);
    EXPECT_TRUE(Prefs::MenuSfxMute.Get());
    EXPECT_EQ(Prefs::BlockScreenDim.Get(), -2);
    EXPECT_EQ(World::Get<Window>().Size().x, 1400);
    EXPECT_EQ(Prefs::ScreenWidth.Get(), 0);

    Tap("#SettingsBtn");
    // Moving the slider is what makes the resolution count: its first position is 800 by 480,
    // which is both applied and stored.
    Find("#Resolution").Get<Slider>().SetValue(0);
    Tap("#Save");
    EXPECT_EQ(World::Get<Window>().Size(), glm::ivec2(800, 480));
    EXPECT_EQ(Prefs::ScreenHeight.Get(), 480);
}

TEST_F(SettingsTest, SendsOneBugReportAScene) {
    OpenHome();
    Tap("#SettingsBtn");
    for (const char* tab : {"#Tab1", "#Tab2", "#Tab3"}) {
        Tap(tab);
        ExpectNoLayoutFaults();
    }
    Tap("#BugReportMessage");
    Type("It broke");
    Tap("#SendButton");
    const auto report = LastSent<BugEncounteredModel>();
    EXPECT_EQ(report.Message, "It broke");
    EXPECT_FALSE(report.StackTrace.empty());
    Tap("\"Bug Report was successfully submitted!\"");

    // The panel must still be hidden before each of the 21 taps, so the first 20 do not open it
    // and the last one does.
    for (int tap = 0; tap < 21; ++tap) {
        EXPECT_FALSE(IsVisible("#DebugPanel"));
        Tap("#Hud/PlayerProfile");
    }
    ExpectNoLayoutFaults();
    Tap("#DebugPanel/SendBtn");
    // The list holds all reports sent in this test. It still has one entry, from the settings
    // panel, so the second attempt in the same scene sent nothing.
    EXPECT_EQ(Sent<BugEncounteredModel>().size(), 1u);
    Tap("#ClearLogsBtn");
    EXPECT_TRUE(World::Get<ExceptionLogger>().GetQueue().empty());
}

TEST_F(SettingsTest, TheLiveLogHolds101LinesAndEndsWithItsScene) {
    OpenHome();
    // The window has not been shown yet, so the search has to include inactive nodes.
    DebugWindow& window = *FindInWorld<DebugWindow>(Search::IncludeInactive);
    window.Show();
    for (int line = 0; line < 110; ++line) LogInfo("line {}", line);
    RunFrames(2);
    EXPECT_EQ(window.LogsHolder->GetNode().ChildCount(), 101);
    EXPECT_TRUE(IsVisible("\"[Log]: line 109\""));
    ConnectFor(ClientServerType::Main);
    LogInfo("nobody listens");
    RunFrames();
}

TEST_F(SettingsTest, ALinkWithNoSignInServiceFailsOpenly) {
    OpenHome();
    Tap("#SettingsBtn");
    Tap("\"Account\"");
    Tap("#GoogleButton");
    Tap("\"Google Play could not Authenticate\"");
    // Sign-in fails on the device, so no link request may reach the server.
    EXPECT_TRUE(Sent<LinkAccountModel>().empty());

    // A reply with this return code makes the panel offer to override. Accepting needs the sign-in
    // service again, so it ends in a message, and the loading screen must not stay up behind it.
    Receive(LinkAccountModel{.AccountType = 2, .ReturnCode = 1011});
    Tap("\"Override\"");
    Wait("\"Platform failed to authenticate.\"");
    EXPECT_FALSE(IsVisible("#LoadingScreen"));
}

TEST_F(JourneyTest, LinksTheAccount) {
    OpenHome();
    Tap("#SettingsBtn");
    Tap("\"Account\"");
    Tap("#GoogleButton");
    Wait("\"Link Success.\"");
    EXPECT_TRUE(Account->IsLinkedAccount());
    EXPECT_EQ(Prefs::LoginMethod.Get(), 2);
    // Unlike the failures above, a successful link closes the settings panel by itself.
    EXPECT_FALSE(Home().SettingsPanel->IsActive());
}

TEST_F(BattleTest, SurrenderWorksWithoutAnOpponentRecordAndEndsAutoPlay) {
    OpenBattle("1-5");
    Tap("#SettingsButton");
    EXPECT_TRUE(Text("#ChallengesText").starts_with("1) Win the battle"));
    ExpectNoLayoutFaults();
    Tap("#SettingsPanel/ExitBtn");

    // The battle's data is swapped while it runs, so that surrendering cannot rely on finding a
    // record for it.
    Globals::Get().GameModel->BattleData = "9-9";
    // Auto battle is switched on so that the last check can see surrender reset it to 0.
    Prefs::AutoBattle.Set(2);
    Tap("#SettingsButton");
    Tap("#SurrenderButton");
    Tap("#AnnouncementPanel/Ok");
    EXPECT_TRUE(Server().IsClosed);
    EXPECT_EQ(SceneLoader::Endpoint(), SceneEndpoint::Main);
    EXPECT_EQ(Prefs::AutoBattle.Get(), 0);
}

TEST_F(SettingsTest, RefusesBadNamesAndKeepsThePanelOpen) {
    OpenHome();
    NameSelectionPanel& panel = *Home().UiContainer->NameSelectionPanel;
    int closed = 0;
    panel.Show(Home(), [&] { ++closed; });
    ExpectNoLayoutFaults();
    // Each name breaks one rule. "Ян" is two characters but four bytes in UTF-8, so its refusal
    // shows that characters are counted. With 45 letters refused, 44 is the longest length
    // allowed. For "a.b!" the message names the exclamation mark and not the dot.
    const std::pair<std::string, const char*> refusals[] = {
        {"", "Player name cannot be empty!"},
        {"Ян", "Player name must be at least 3 characters!"},
        {std::string(45, 'a'), "Player name must be less than 45 characters!"},
        {"a.b!", "Player name must not contain !"},
        {" abc", "Player name must not contain Space"}};
    for (const auto& [name, refusal] : refusals) {
        panel.Input->SetText(name);
        Tap("#Submit");
        Tap(fmt::format("\"{}\"", refusal));
    }
    // The callback must not run for a refused name, so the count is still 0 after five refusals
    // and becomes 1 with the accepted one.
    EXPECT_EQ(closed, 0);
    // Three characters are just enough, though they take six bytes.
    panel.Input->SetText("Яна");
    Tap("#Submit");
    EXPECT_EQ(LastSent<ChangeUsernameModel>().NewName, "Яна");
    // The new name is on the screen without the test passing in a reply.
    EXPECT_EQ(Text("#Hud/PlayerName"), "Яна");
    EXPECT_EQ(closed, 1);
}

TEST_F(SettingsTest, HelpOpensTheNamedTopicOrElseTheFirst) {
    OpenHome();
    Tap("#HelpBtn");
    Tap("\"Gem Inscription\"");
    EXPECT_EQ(Text("#HelpPanel/title"), "Gem Inscription");
    // Topics are numbered from 0, and each page is visited because its layout can fail on its own.
    for (int topic = 0; topic < 6; ++topic) {
        Tap(fmt::format("#navigator/Caption@{}", topic));
        ExpectNoLayoutFaults();
    }
    // A known topic opens under its own title; "Fishing" is not one, so the panel falls back to
    // "Decks".
    for (const auto& [asked, shown] : {std::pair{"Fusion", "Fusion"}, {"Fishing", "Decks"}}) {
        Home().HelpPanel->Show(asked);
        EXPECT_EQ(Text("#HelpPanel/title"), shown);
    }
}

TEST_F(SettingsTest, ThePerformanceSwitchesHideWhatTheyName) {
    // The switches are added under the home screen, and the same one hides the HUD on the first
    // tap and brings it back on the second.
    Instantiate("TestHomeScreenPerformance", OpenHome().GetNode());
    Tap("#TCanvas");
    EXPECT_FALSE(IsVisible("#Hud"));
    Tap("#TCanvas");
    EXPECT_TRUE(IsVisible("#Hud"));
}

}  // namespace
}  // namespace game
