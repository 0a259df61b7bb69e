#pragma once

#include "core/prelude.h"

namespace game {

/// The values of the saved sign-in method, and of a login request's `LoginType`.
namespace LoginMethod {
constexpr int None = 0;
constexpr int Guest = 1;
constexpr int Google = 2;
constexpr int Apple = 3;
}  // namespace LoginMethod

/// A sign-in service of the platform, which gives a code for the login server to check. The code is a secret: never log
/// it. Answers that are still on their way end with the object.
class IAuth : public Object {
public:
    using TextCallback = std::function<void(const std::string&)>;

    /// Either callback may be empty.
    IAuth(TextCallback errorCallback, Action logoutCallback)
        : _errorCallback(std::move(errorCallback)), _logoutCallback(std::move(logoutCallback)) {}

    /// Signs the player in, and gives the code. A failure reaches only the error callback.
    virtual void Login(TextCallback callback) = 0;
    /// Gives a fresh code, signing in again if need be; it is empty if that fails.
    virtual void GetAnotherServerAuthCode(TextCallback callback) = 0;
    virtual void Setup() {}
    /// For the owner to call once a frame.
    virtual void Update() {}

protected:
    TextCallback _errorCallback;
    Action _logoutCallback;
};

/// The platform's game sign-in service.
class GoogleAuth final : public IAuth {
public:
    GoogleAuth(TextCallback errorCallback, Action logoutCallback);

    void Login(TextCallback callback) override;
    void GetAnotherServerAuthCode(TextCallback callback) override;
    void Setup() override;

    /// Signs out of the platform, which takes a signed-in user. It goes on through a scene change.
    static void SignOut();
};

/// The client has no service behind this method, so it never answers and its caller times out.
class AppleAuth final : public IAuth {
public:
    using IAuth::IAuth;

    void Login(TextCallback) override {}
    void GetAnotherServerAuthCode(TextCallback) override {}
};

}  // namespace game
