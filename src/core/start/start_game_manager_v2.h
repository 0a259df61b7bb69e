#pragma once

#include <optional>

#include "core/start/servers/server_panel.h"
#include "core/start/start_manager_base.h"
#include "core/state/debug_settings.h"
#include "engine/content/downloads.h"

namespace game {

/// The start scene: it downloads missing content, fetches the news and the server list, connects to the chosen login
/// server and signs the player in.
class StartGameManagerV2 : public StartManagerBase {
public:
    void OnPlayButtonClicked(const TNetPeer& peer) override;
    std::string GuestAuth() const override;

    Handle<Label> AnnouncementText;
    Handle<FillBar> ProgressBar;
    Handle<Node> ProgressBarObject, NewsPanel, NewsNotification;
    Handle<Button> NewsButton, ServerBtn, PrivacyPolicy, TermsOfService;
    Handle<game::ServerPanel> ServerPanel;
    Handle<DebugSettings> Settings;
    WIRED(AnnouncementText, ProgressBar, ProgressBarObject, NewsPanel, NewsNotification, NewsButton, ServerBtn,
          PrivacyPolicy, TermsOfService, ServerPanel, Settings)

private:
    void OnCreate() override;
    void OnStart() override;

    void GetSize();
    void OfferDownload(const ContentLocations& locations, int64_t fullsize);
    Routine Download(ContentLocations locations, int64_t fullsize);
    void Ready();
    void GetNewsRequest();
    void ApplyNews(const std::string& body);
    void PostNews();
    std::unique_ptr<IClientManager> OpenConnection() override;
    void UpdateFailed(std::string_view newsText);

    void OnCheckingVersion() override;
    void OnVersionChecked(const VersionCheckModel& reply) override;
    void ShowVersion();
    void OnTableReceived(std::string_view name) override;
    void OnReadyToSignIn() override;
    void PostUpdate();

    void NotReady() { ShowControls(false); }
    void SetUi() { ShowControls(true); }
    void ShowControls(bool isReady);
    void NewsButtonClick();
    void ShowServers(Action onExit = {});
    /// The dialog whose ways out are "Reconnect" and "Servers".
    void OfferOtherServers(const std::string& message, Action onExitServers);
    void ShowFault(ConnectionFault fault, const std::string& detail) override;

    /// The server's build, once the version check has told it.
    std::optional<int32_t> _serverBuild;
};

}  // namespace game
