/*
 * Trades the device's identifier and the configured scope for a code at the deployment's sign-in
 * address, and holds that code until the next answer or a sign-out. Asking for another code
 * repeats the exchange, or queues a refusal for the per-frame call to deliver.
 */
#include "engine/platform/sign_in.h"

#include "engine/platform/deployment.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/platform/json_values.h"
#include "engine/platform/log.h"

namespace engine {

SignIn& SignIn::Current() {
    auto* service = World::Find<SignIn>();
    return service ? *service : World::Provide<SignIn>(std::make_unique<WebSignIn>());
}

void WebSignIn::Configure(std::string scope) {
    _scope = std::move(scope);
}

void WebSignIn::Authenticate(const Object& owner, std::function<void(bool)> done) {
    const std::string body = fmt::format(R"({{"DeviceId":{},"Scope":{}}})",
                                         QuoteJson(World::Get<Device>().UniqueIdentifier()), QuoteJson(_scope));
    const auto answered = [self = Handle{this}, done = std::move(done)](const HttpResponse& response) {
        auto values = response.IsSuccess() ? ReadJsonValues(response.Body) : std::nullopt;
        // A failed attempt also drops the code held from an earlier one, so an empty code is the
        // one sign of failure.
        self->_code = values ? (*values)["AuthCode"] : "";
        if (self->_code.empty()) LogWarning("The sign-in service gave no code: {}", response.Describe());
        done(!self->_code.empty());
    };
    World::Get<Http>().PostJson(owner, World::Get<Deployment>().Text("SignInUrl"), body, answered);
}

void WebSignIn::GetAnotherServerAuthCode(const Object& owner, bool reauthenticate,
                                         std::function<void(const std::string&)> done) {
    if (_code.empty() && !reauthenticate) {
        // Calling back here would run the callback before this method has returned.
        _refusals.push_back([isOwnerAlive = owner.Lifetime(), done = std::move(done)] {
            if (*isOwnerAlive) done("");
        });
        return;
    }
    Authenticate(owner, [self = Handle{this}, done = std::move(done)](bool) { done(self->ServerAuthCode()); });
}

void WebSignIn::OnFrame() {
    // The queue is emptied first, so a callback that asks again adds to a new list, not the one
    // being walked.
    for (const Action& refuse : std::exchange(_refusals, {})) Guarded("sign-in", refuse);
}

}  // namespace engine
