/*
 * Puts the platform's sign-in service behind `IAuth`, turning its yes-or-no answer into a server
 * code or a translated error.
 */
#include "core/start/sign_in/auth.h"

#include "core/translation/translate.h"
#include "engine/platform/sign_in.h"

namespace game {

GoogleAuth::GoogleAuth(TextCallback errorCallback, Action logoutCallback)
    : IAuth(std::move(errorCallback), std::move(logoutCallback)) {
    Setup();
}

void GoogleAuth::Setup() {
    SignIn::Current().Configure("profile");
}

void GoogleAuth::Login(TextCallback callback) {
    // The error callback is copied into the answer's closure and may be empty, hence the test
    // before the call.
    SignIn::Current().Authenticate(*this, [callback = std::move(callback), fail = _errorCallback](bool isSignedIn) {
        if (isSignedIn) return callback(SignIn::Current().ServerAuthCode());
        if (fail) fail(Translate::String("Google Play could not Authenticate"));
    });
}

void GoogleAuth::GetAnotherServerAuthCode(TextCallback callback) {
    SignIn::Current().GetAnotherServerAuthCode(*this, true, std::move(callback));
}

void GoogleAuth::SignOut() {
    // The service itself is the owner here, so the answer does not end with a `GoogleAuth` object.
    SignIn::Current().Authenticate(SignIn::Current(), [](bool isSignedIn) {
        if (isSignedIn) SignIn::Current().SignOut();
    });
}

}  // namespace game
