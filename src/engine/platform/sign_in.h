#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

/// The platform's game sign-in service. Callbacks run in a later frame, and not at all once their owner has gone.
class SignIn : public Service {
public:
    /// The world's service: a `WebSignIn` unless another was provided.
    static SignIn& Current();

    /// Says what later sign-ins ask the account for.
    virtual void Configure(std::string scope) = 0;
    /// Signs the local user in, and tells whether that worked.
    virtual void Authenticate(const Object& owner, std::function<void(bool)> done) = 0;
    /// What a server exchanges for the user's identity; empty unless signed in. A secret: never log it.
    virtual std::string ServerAuthCode() const = 0;
    /// Gives a fresh code, or an empty one on failure. A user who is not signed in is a failure unless
    /// `reauthenticate` is set.
    virtual void GetAnotherServerAuthCode(const Object& owner, bool reauthenticate,
                                          std::function<void(const std::string&)> done) = 0;
    virtual void SignOut() = 0;
};

/// The desktop's sign-in, in which the device stands for the user's platform account:
///
///     POST <SignInUrl>   {"DeviceId":"<identifier>","Scope":"profile"}
///     200                {"AuthCode":"<code>"}
///
/// Any other answer is a failure, and so is a deployment without `SignInUrl`.
class WebSignIn final : public SignIn {
public:
    void Configure(std::string scope) override;
    void Authenticate(const Object& owner, std::function<void(bool)> done) override;
    std::string ServerAuthCode() const override { return _code; }
    void GetAnotherServerAuthCode(const Object& owner, bool reauthenticate,
                                  std::function<void(const std::string&)> done) override;
    void SignOut() override { _code.clear(); }

    void OnFrame() override;

private:
    std::string _scope;
    std::string _code;
    std::vector<Action> _refusals;
};

}  // namespace engine
