/*
 * Runs a start screen that connects at once, without waiting for its news. OnCreate applies the
 * display settings, then OnStart requests the news, wires the buttons, shows the sign-in choices
 * and opens the connection. The saved LoginServer preference decides both the server label and the
 * host that is dialled.
 */
#include "core/start/start_game_manager.h"

#include "core/start/display_settings.h"
#include "core/start/servers/server_panel.h"
#include "core/state/globals.h"
#include "core/state/prefs.h"
#include "core/translation/translate.h"
#include "engine/platform/deployment.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "ui/settings/settings_panel.h"

namespace game {
namespace {

constexpr int FrameRate = 30;
// Globals::IPAddress picks the game server for 0 and the test server for any other value, so these
// two ids must stay zero and non-zero.
constexpr int EastUsServer = 0;
constexpr int TestDevServer = -1;

/// The plain news lie on the same host as the configuration.
std::string PlainNewsUrl() {
    const std::string url = World::Get<Deployment>().Text("NewsUrl");
    // Keeps everything before the first slash after the host. With the double slash at index 6 the
    // search starts at 8, and a slash found at 20 keeps the first 20 characters. If there is no
    // such slash, find returns npos and the whole text is kept.
    return url.substr(0, url.find('/', url.find("//") + 2)) + "/api/vyr/news.html";
}

}  // namespace

void StartGameManager::OnCreate() {
    VersionText->SetText(fmt::format("{} {}", Translate::String("Version:"), Globals::Version));
    World::Current().TargetFrameRate = FrameRate;
    ApplyDisplaySettings([this] { ChooseFirstRunDisplay(); });
}

void StartGameManager::ChooseFirstRunDisplay() {
    const int memory = World::Get<Device>().SystemMemoryMb;
    // 1024 MB gives quality 1 at 1280x720 with a notice, 2048 gives 2 and 4096 gives 3, both at
    // 1920x1080 and without a notice.
    if (memory >= 2048) {
        Prefs::Quality.Set(memory < 4096 ? 2 : 3);
        return SetStartResolution(1920, 1080);
    }
    Prefs::Quality.Set(1);
    SetStartResolution(1280, 720);
    AnnouncementPanel->Show(
        Translate::String("Based on your device hardware we have set the quality settings to `Medium` for you. You can "
                          "change this in game from the settings menu."));
}

void StartGameManager::OnStart() {
    GetNewsRequest();
    ServersBtn->SetAction(*this, [this] { ShowServers(); });
    SettingsBtn->SetAction(*this, [this] { SettingsPanel->Show(*this); });
    LogoutBtn->SetAction(*this, [this] { UiFlow.AskToLogOut(); });
    UiFlow.ShowSignInChoices();
    ServerStatusText->SetCaption("Status: Not Connected");
    // Any id but 0 reads as the test server, which matches the host that Globals::IPAddress
    // returns.
    ServerText->SetText(Prefs::LoginServer.Get() == EastUsServer ? "EastUS" : "TestDevEnv");
    Connect();
}

std::unique_ptr<IClientManager> StartGameManager::OpenConnection() {
    // The host is looked up at each call, so a later Connect follows a changed LoginServer
    // preference.
    return Factory::BuildClient(Globals::IPAddress(), LoginPort, ServerType::UdplinkClient, *this,
                                NetClientFactory::ConnectionKey(), false);
}

void StartGameManager::GetNewsRequest() {
    World::Get<Http>().Get(*this, PlainNewsUrl(), [this](const HttpResponse& response) {
        // A failure only changes the news text; the connection does not depend on it.
        NewsText->SetText(response.IsSuccess() ? response.Body
                                               : Translate::String("Could not connect to news server."));
    });
}

void StartGameManager::ShowServers() {
    ServerPanel->SetActive(true);
    ExitServerPanelBtn->SetAction(*this, [this] { ServerPanel->SetActive(false); });
    EastUSServerBtn->SetAction(*this, [] { SwitchServer(EastUsServer); });
    TestDevServerBtn->SetAction(*this, [] { SwitchServer(TestDevServer); });
}

void StartGameManager::OnTableReceived(std::string_view name) {
    LogInfo("Updating big {} data", name);
}

// The detail is left out here, so a network error shows just the general text of its kind.
void StartGameManager::ShowFault(ConnectionFault fault, const std::string&) {
    AnnouncementPanel->ShowReconnect(ConnectionFaultText(fault), true);
}

}  // namespace game
