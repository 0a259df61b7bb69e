#pragma once

#include "core/start/sign_in/auth.h"

namespace game {

class StartManagerBase;

/// The sign-in half of the start screen: its buttons, its dialogs and the login request.
class UIFlowModule {
public:
    explicit UIFlowModule(StartManagerBase& manager) : _manager(manager) {}

    /// Lets the sign-in buttons send their request to the peer. A tap after the connection was lost connects again
    /// and signs in at the next ready check.
    void ReadyCheck(const TNetPeer& peer);
    /// Shows the start button if a method is saved, and otherwise the choice of methods.
    void ShowSignInChoices();
    /// Makes the sign-in service of a method that has one.
    void SetupWithLoginType(int type);
    /// Sends the login request of the saved method.
    void SendLogin(const TNetPeer& peer);
    void AskToLogOut();
    void ClientNeedsUpdate();
    /// Ends the wait with a message; the player may try again.
    void Fail(std::string message);

    void Update();

private:
    StartManagerBase& _manager;
    std::unique_ptr<IAuth> _authPortal;
    bool _isSignInDue = false;
};

}  // namespace game
