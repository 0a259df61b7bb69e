/*
 * Turns a tap on a sign-in button into a login request, and shows the dialogs around it.
 * ReadyCheck wires the buttons to a peer. A tap saves the chosen method, prepares its sign-in
 * service and reaches SendLogin through the manager's OnPlayButtonClicked. SendLogin reads the
 * method back from the preferences, so it has to be saved first.
 */
#include "core/start/sign_in/ui_flow_module.h"

#include "core/scenes/scene_loader.h"
#include "core/start/start_manager_base.h"
#include "core/state/globals.h"
#include "core/state/prefs.h"
#include "core/translation/translate.h"
#include "engine/platform/browser.h"
#include "engine/platform/deployment.h"
#include "model/messages/session_messages.h"

namespace game {

void UIFlowModule::ReadyCheck(const TNetPeer& peer) {
    _manager.StopAwaitingServer();
    _manager.ServerStatusText->SetCaption("Status: Connected");
    // The peer is copied because the buttons keep this action long after ReadyCheck has returned.
    const auto play = [this, peer] {
        _manager.SetLoadingScreen(true);
        if (!_manager.IsConnectionLost()) return _manager.OnPlayButtonClicked(peer);
        // The peer is gone: sign in once the server is ready again.
        _isSignInDue = true;
        _manager.Connect();
    };
    const auto offer = [&](Button& button, int method) {
        button.SetAction(_manager, [this, play, method] {
            // Saved before play runs, because SendLogin takes the method from the preferences and
            // not from the button.
            Prefs::LoginMethod.Set(method);
            SetupWithLoginType(method);
            play();
        });
    };
    offer(*_manager.GuestLogin, LoginMethod::Guest);
    offer(*_manager.GooglePlayLogin, LoginMethod::Google);
    offer(*_manager.AppleLogin, LoginMethod::Apple);
    _manager.StartBtn->SetAction(_manager, play);
    // Comes before the automatic sign-in below, since a screen may use this step to call
    // ShowSignInChoices, which prepares the sign-in service that SendLogin needs.
    _manager.OnReadyToSignIn();
    // The exchange clears the flag as it reads it, so one tap on a lost connection leads to one
    // automatic sign-in and not to another at each later ready check.
    if (std::exchange(_isSignInDue, false)) play();
}

void UIFlowModule::ShowSignInChoices() {
    const int method = Prefs::LoginMethod.Get();
    _manager.GooglePlayLogin->SetActive(true);
    _manager.AppleLogin->SetActive(false);
    if (method == LoginMethod::None) {
        _manager.LogoutBtn->SetActive(false);
        _manager.StartBtn->SetActive(false);
        _manager.LoginPanel->SetActive(true);
    }
    SetupWithLoginType(method);
}

void UIFlowModule::SetupWithLoginType(int type) {
    const auto fail = [this](const std::string& message) { Fail(message); };
    // A guest or an unset method matches neither case and leaves the present service as it is.
    if (type == LoginMethod::Google) _authPortal = std::make_unique<GoogleAuth>(fail, nullptr);
    if (type == LoginMethod::Apple) {
        _authPortal = std::make_unique<AppleAuth>(fail, [] { Prefs::LoginMethod.Set(LoginMethod::None); });
    }
}

void UIFlowModule::SendLogin(const TNetPeer& peer) {
    const int method = Prefs::LoginMethod.Get();
    // Peer and method are captured by value because a service may deliver its credentials after
    // SendLogin has returned.
    const auto send = [peer, method](const std::string& auth) {
        Send(LoginModels::LoginModel{.Auth = auth, .LoginType = method, .VersionCode = Globals::VersionCode}, peer);
    };
    if (method == LoginMethod::Guest) send(_manager.GuestAuth());
    if (method == LoginMethod::Google || method == LoginMethod::Apple) _authPortal->Login(send);
}

void UIFlowModule::AskToLogOut() {
    const auto logOut = [this] {
        // Cleared before the start scene loads again, so that ShowSignInChoices finds no method
        // and offers the choice.
        Prefs::LoginMethod.Set(LoginMethod::None);
        Globals::Get().LogOut();
        GoogleAuth::SignOut();
        SceneLoader::LoadEndpoint(SceneEndpoint::Start);
        _manager.AnnouncementPanel->Close();
    };
    _manager.AnnouncementPanel->Show(Translate::String("Are you sure you wish to logout?"), logOut,
                                     Translate::String("Yes"), Translate::String("LOGOUT"), Translate::String("No"),
                                     true);
}

void UIFlowModule::ClientNeedsUpdate() {
    // Without this the silence timer could still fire and raise a network error over the update
    // dialog.
    _manager.StopAwaitingServer();
    _manager.SetLoadingScreen(false);
    const auto openStore = [] { World::Get<Browser>().Open(World::Get<Deployment>().Text("StoreUrl")); };
    _manager.AnnouncementPanel->Show(
        Translate::String("A new update is available in the Google Play Store. Please update to play!"), openStore,
        Translate::String("Update"), Translate::String("UPDATE"), Translate::String("Cancel"), false);
}

void UIFlowModule::Fail(std::string message) {
    _manager.SetLoadingScreen(false);
    _manager.AnnouncementPanel->Show(std::move(message));
}

void UIFlowModule::Update() {
    // No service exists until Google or Apple has been set up, and a guest needs none.
    if (_authPortal) _authPortal->Update();
}

}  // namespace game
