/*
 * Takes the player from missing content to sign-in as a chain of callbacks. GetSize leads to
 * Ready, directly or by way of OfferDownload and Download, and Ready fetches the configuration.
 * ApplyNews stores that in Globals, and PostNews finds the chosen server in it and connects. The
 * base class then reports the login exchange through the virtual steps, which move the progress
 * bar until OnReadyToSignIn shows the controls. Faults end in ShowFault, whose dialog offers to
 * reload the scene or to pick another server.
 */
#include "core/start/start_game_manager_v2.h"

#include "core/audio/audio_manager.h"
#include "core/scenes/scene_loader.h"
#include "core/start/display_settings.h"
#include "core/state/globals.h"
#include "core/state/prefs.h"
#include "core/translation/translate.h"
#include "engine/platform/browser.h"
#include "engine/platform/deployment.h"
#include "engine/platform/http.h"
#include "engine/platform/locales.h"
#include "model/messages/session_messages.h"
#include "ui/settings/settings_panel.h"

namespace game {
namespace {

constexpr int FrameRate = 25;
// Integer division by this rounds down, so 7,900,000 bytes are shown as 7 MB.
constexpr uint64_t Megabyte = 1 << 20;

// How full the progress bar is at each step.
constexpr float FetchingConfiguration = 0.3f;
constexpr float Connecting = 0.6f;
constexpr float CheckingVersion = 0.9f;
// Added once for each table to a bar that OnVersionChecked has set to 0, so five tables fill it.
constexpr float EachTable = 0.2f;

void OpenSitePage(std::string_view path) {
    World::Get<Browser>().Open(World::Get<Deployment>().Url("SiteUrl", path));
}

}  // namespace

void StartGameManagerV2::OnCreate() {
    VersionText->SetText(fmt::format("Version: {}", Globals::Version));
    World::Current().TargetFrameRate = FrameRate;
    LoadPerformanceSettings();
    ApplyDisplaySettings(ChooseFirstRunDisplay);
}

void StartGameManagerV2::OnStart() {
    PrivacyPolicy->SetAction(*this, [] { OpenSitePage("/privacy-policy"); });
    TermsOfService->SetAction(*this, [] { OpenSitePage("/tos"); });
    ProgressBar->SetFill(0);
    // The label is built from the server's answer, so a layout caption cannot follow the language for it.
    World::Get<Locales>().Changed.Add(*this, [this](const Locale&) { ShowVersion(); });
    AudioManager->Load("GameStart");
    GetSize();
}

void StartGameManagerV2::GetSize() {
    NotReady();
    World::Get<Downloads>().FindLocations(*this, "download", [this](const std::optional<ContentLocations>& locations) {
        // No result and an empty list both count as nothing to download, and the start goes on.
        if (!locations || locations->empty()) return Ready();
        // The locations are copied into the callback, because the reference handed in here need
        // not outlive this call.
        World::Get<Downloads>().DownloadSize(*this, *locations, [this, locations = *locations](uint64_t size) {
            if (size == 0) return Ready();
            OfferDownload(locations, static_cast<int64_t>(size / Megabyte));
        });
    });
}

void StartGameManagerV2::OfferDownload(const ContentLocations& locations, int64_t fullsize) {
    const std::string message =
        fmt::format("{} {}mb {}", Translate::String("You need to download"), fullsize,
                    Translate::String("of content to play Dunmarrow. Make sure you're using wifi before you begin!"));
    // The dialog runs this after OfferDownload has returned, so it holds its own copies of the
    // locations and the size.
    const auto start = [this, locations, fullsize] {
        AnnouncementPanel->Close();
        StartRoutine(Download(locations, fullsize));
    };
    AnnouncementPanel->Show(message, start, Translate::String("Start"), Translate::String("NOTIFICATION"), "", false);
}

// The parameters are taken by value because the coroutine lives across frames; a reference could
// outlast the caller's object.
Routine StartGameManagerV2::Download(ContentLocations locations, int64_t fullsize) {
    NotReady();
    const auto progress = World::Get<Downloads>().Download(*this, locations);
    while (!progress->IsDone) {
        // The downloaded amount is derived from the fraction: 0.25 of 200 reads as 50.00/200mb.
        ServerStatusText->SetText(fmt::format("{} {:.2f}/{}mb", Translate::String("Downloading"),
                                              progress->Fraction * static_cast<float>(fullsize), fullsize));
        ProgressBar->SetFill(progress->Fraction);
        co_await NextFrame();
    }
    // Leaving the loop only means that the download has ended, so failure is checked before the
    // bar is filled. A failure goes through the base class to the dialog of ShowFault.
    if (progress->HasFailed) co_return OnNetworkError("Download");
    ProgressBar->SetFill(1);
    Ready();
}

void StartGameManagerV2::Ready() {
    ServerStatusText->SetCaption("Status: Getting Config...");
    // The sign-in controls stay hidden here; they appear in OnReadyToSignIn, after the exchange
    // with the server.
    NotReady();
    GetNewsRequest();
}

void StartGameManagerV2::GetNewsRequest() {
    ProgressBar->SetFill(FetchingConfiguration);
    World::Get<Http>().Get(*this, World::Get<Deployment>().Text("NewsUrl"), [this](const HttpResponse& response) {
        // An error page is no configuration, whatever it reads as.
        if (!response.IsSuccess()) {
            LogWarning("Could not fetch the news: {}", response.Describe());
            return UpdateFailed("Could not connect to news server.");
        }
        if (Guarded("configuration", [&] { ApplyNews(response.Body); })) return;
        // Reached when the configuration could not be applied, for instance because the saved id
        // is not in the server list. Going back to 0 keeps the next attempt from looking for that
        // same id again.
        Prefs::LoginServer.Set(0);
        UpdateFailed("Error getting information from news server. Please try again in a little bit.");
    });
}

void StartGameManagerV2::ApplyNews(const std::string& body) {
    const auto configuration = FromJson<Shared<NewsServerResult>>(body);
    // Stored before PostNews, which reads it from Globals. It also stays there if PostNews throws,
    // so the error dialog can still list the servers.
    Globals::Get().NewsServerResult = configuration;
    NewsText->SetText(configuration->News.Text());
    // The marker shows while the text differs from the one saved when the player last opened the
    // news.
    NewsNotification->SetActive(NewsText->Text() != Prefs::SaveNews.Get());
    AnnouncementText->SetText(configuration->Announcement.Text());
    AnnouncementText->SetActive(!AnnouncementText->Text().empty());
    NewsButton->SetAction(*this, [this] { NewsButtonClick(); });
    PostNews();
}

void StartGameManagerV2::PostNews() {
    ServerStatusText->SetCaption("Status: Config set");
    const NewsServerResult& configuration = *Globals::Get().NewsServerResult;
    const auto server = std::ranges::find(configuration.Servers, Prefs::LoginServer.Get(), &ServerResult::Id);
    if (server == configuration.Servers.end()) {
        // With servers 0 and 1 and a saved id of 3 this throws, and GetNewsRequest then resets the
        // preference.
        throw std::runtime_error(fmt::format("no server has the id {}", Prefs::LoginServer.Get()));
    }
    ServerText->SetText(server->ServerLocation.Text());
    if (!server->IsOnline) {
        OfferOtherServers(
            "This server is under maintinence. Please try back later!\n" + configuration.Announcement.Text(), {});
    }
    Connect();
    ProgressBar->SetFill(Connecting);
}

std::unique_ptr<IClientManager> StartGameManagerV2::OpenConnection() {
    return NetClientFactory::GetClient(ClientServerType::Login, *this);
}

void StartGameManagerV2::UpdateFailed(std::string_view newsText) {
    NewsText->SetText(Translate::String(newsText));
    // Uses the same path as a broken connection, so the player gets the dialog with "Reconnect"
    // and "Servers" even though no connection may exist yet.
    OnNetworkError("Get Config");
}

void StartGameManagerV2::OnCheckingVersion() {
    ProgressBar->SetFill(CheckingVersion);
}

void StartGameManagerV2::OnVersionChecked(const VersionCheckModel& reply) {
    _serverBuild = reply.ServerBuildVersionCode;
    ShowVersion();
    // A client that must be updated itself takes precedence: the bar is then filled and no data
    // step is announced, even if the tables are outdated too.
    const bool tablesFollow = reply.IsUpdateBigData && !reply.IsUpdateClient;
    ProgressBar->SetFill(tablesFollow ? 0 : 1);
    if (tablesFollow) ServerStatusText->SetCaption("Status: Getting data updates");
}

void StartGameManagerV2::ShowVersion() {
    // Before the version check there is no build to show, so a language change leaves the label
    // from OnCreate alone.
    if (!_serverBuild) return;
    VersionText->SetText(fmt::format("{} {}b{}", Translate::String("Version:"), Globals::Version, *_serverBuild));
}

void StartGameManagerV2::OnTableReceived(std::string_view) {
    ProgressBar->SetFill(ProgressBar->Fill() + EachTable);
}

void StartGameManagerV2::OnReadyToSignIn() {
    // Must come before PostUpdate. SetUi shows the start and logout buttons and hides the login
    // panel, and ShowSignInChoices then reverses that if no method is saved.
    SetUi();
    PostUpdate();
}

void StartGameManagerV2::PostUpdate() {
    ServerBtn->SetAction(*this, [this] { ShowServers(); });
    SettingsBtn->SetAction(*this, [this] { SettingsPanel->Show(*this); });
    LogoutBtn->SetAction(*this, [this] { UiFlow.AskToLogOut(); });
    UiFlow.ShowSignInChoices();
}

// Also runs for the automatic sign-in after a reconnect, so the sound is not tied to a tap.
void StartGameManagerV2::OnPlayButtonClicked(const TNetPeer& peer) {
    AudioManager->MenuSFX->PlayButton2();
    StartManagerBase::OnPlayButtonClicked(peer);
}

std::string StartGameManagerV2::GuestAuth() const {
    // The suffix lets one device hold several guests: Globals::Methods::ResetGuest raises the
    // number, so the text sent, and with it the guest, differs at the next sign-in.
    return StartManagerBase::GuestAuth() + Prefs::NewGuestCheat.Get();
}

void StartGameManagerV2::ShowControls(bool isReady) {
    ProgressBarObject->SetActive(!isReady);
    // Hidden in both states; only ShowSignInChoices opens it.
    LoginPanel->SetActive(false);
    for (const auto& button : {ServerBtn, StartBtn, LogoutBtn, TermsOfService, PrivacyPolicy})
        button->SetActive(isReady);
}

void StartGameManagerV2::NewsButtonClick() {
    NewsPanel->SetActive(!NewsPanel->IsActive());
    // Closing stops here, so the news counts as read from the moment the panel opens.
    if (!NewsPanel->IsActive()) return;
    NewsNotification->SetActive(false);
    Prefs::SaveNews.Set(NewsText->Text());
}

void StartGameManagerV2::ShowServers(Action onExit) {
    const auto& configuration = Globals::Get().NewsServerResult;
    // After a failed fetch there may be no configuration, and the panel then gets an empty list.
    ServerPanel->Show(configuration ? configuration->Servers : List<ServerResult>{}, std::move(onExit));
}

void StartGameManagerV2::OfferOtherServers(const std::string& message, Action onExitServers) {
    // Loads the whole scene again rather than calling Connect, so content and configuration are
    // checked afresh.
    const Action reconnect = [] { SceneLoader::LoadEndpoint(SceneEndpoint::Start); };
    const Action servers = [this, onExit = std::move(onExitServers)] {
        ShowServers(onExit);
        AnnouncementPanel->Close();
    };
    AnnouncementPanel->Show(message, reconnect, servers, Translate::String("Reconnect"), Translate::String("Servers"),
                            false);
}

void StartGameManagerV2::ShowFault(ConnectionFault fault, const std::string& detail) {
    const std::string message =
        ConnectionFaultText(fault) + (fault == ConnectionFault::NetworkError ? " " + detail : "");
    // Without a connection the screen has no other way forward, so leaving the list brings the dialog back.
    OfferOtherServers(message, [this, fault, detail] { ShowFault(fault, detail); });
}

}  // namespace game
