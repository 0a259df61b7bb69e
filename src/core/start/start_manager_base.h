#pragma once

#include "core/panels/announcement_panel.h"
#include "core/scenes/manager.h"
#include "core/start/sign_in/ui_flow_module.h"
#include "core/state/resource_consts.h"

namespace model {
struct VersionCheckModel;
}

namespace game {

/// What both forms of the start screen share: the login connection, the sign-in buttons and the loading overlay.
class StartManagerBase : public IManager {
public:
    IClientManager& NetClient() const override;
    /// Throws: the start scene has no dialogues.
    void DialogActivation(bool isOn) override;

    /// Either way the overlay's time-out starts again.
    void SetLoadingScreen(bool show);
    virtual void OnPlayButtonClicked(const TNetPeer& peer);
    /// What a guest signs in with. A secret: never log it.
    virtual std::string GuestAuth() const;

    /// Opens the login connection, afresh if there was one. It is polled from now on and closed with the scene.
    void Connect();
    /// Whether the login connection has failed since it was opened.
    bool IsConnectionLost() const { return _isConnectionLost; }

    /// Until it is stopped or called again, a long silence of the server counts as a network error.
    void AwaitServer();
    void StopAwaitingServer() const { _silence.Stop(); }

    // The steps of the exchange with the login server, for a screen that shows them.
    virtual void OnCheckingVersion() {}
    virtual void OnVersionChecked(const VersionCheckModel&) {}
    virtual void OnTableReceived(std::string_view name) = 0;
    virtual void OnReadyToSignIn() {}

    void OnNetworkReceive(const TNetPeer& peer, const std::string& text) override;
    void OnNetworkError(const std::string& text) override;
    void OnNetworkReceiveUnconnected(const std::string&) override;
    void OnPeerConnected(const TNetPeer&) override {}
    void OnPeerDisconnected(const TNetPeer&, const std::string&) override;

    Handle<Label> VersionText, ServerText, ServerStatusText, NewsText;
    Handle<Node> LoginPanel;
    Handle<Button> GuestLogin, GooglePlayLogin, AppleLogin, StartBtn, LogoutBtn, SettingsBtn;
    Handle<game::LoadingScreen> LoadingScreen;
    WIRED(VersionText, ServerText, ServerStatusText, NewsText, LoginPanel, GuestLogin, GooglePlayLogin, AppleLogin,
          StartBtn, LogoutBtn, SettingsBtn, LoadingScreen)

    UIFlowModule UiFlow{*this};
    /// The content tables that have come so far.
    BigDataObject ReceivedTables;

private:
    /// Starts connecting to the login server.
    virtual std::unique_ptr<IClientManager> OpenConnection() = 0;
    /// `detail` is empty unless the fault is a network error.
    virtual void ShowFault(ConnectionFault fault, const std::string& detail) = 0;
    void Fail(ConnectionFault fault, const std::string& detail = {});
    void OnFrame() override;

    std::unique_ptr<IClientManager> _netClient;
    bool _isConnectionLost = false;
    TaskHandle _silence;
};

}  // namespace game
