/*
 * Issues short-lived codes that each stand for a device's identity, and trades a code back for
 * that identity once. The web route issues codes through the service in the realm's state, and
 * Redeem takes them out again. Both first drop the grants that have expired, so no timer is needed
 * to keep the map small.
 */
#include "standin/web/sign_in_service.h"

#include "model/json/json.h"
#include "model/values/strong_random.h"
#include "standin/core/realm.h"
#include "standin/features.h"

namespace standin {
namespace {

constexpr double CodeMinutes = 10;

struct SignInRequest {
    model::String DeviceId;

    FIELDS(DeviceId)
};

}  // namespace

std::string SignInService::IssueCode(const std::string& deviceId) {
    ForgetExpired();
    std::string code = model::NewGuid();
    // The identity carries a prefix: device abc becomes platform:abc.
    _grants[code] = {"platform:" + deviceId, model::DateTime::UtcNow().AddMinutes(CodeMinutes)};
    return code;
}

std::optional<std::string> SignInService::Redeem(const std::string& code) {
    ForgetExpired();
    // Extracting finds and removes the grant in one step, so a second try with the same code finds
    // nothing.
    const auto grant = _grants.extract(code);
    return grant ? std::optional(grant.mapped().Identity) : std::nullopt;
}

void SignInService::ForgetExpired() {
    std::erase_if(_grants, [now = model::DateTime::UtcNow()](const auto& entry) { return entry.second.Expiry < now; });
}

void AddSignInService(Realm& realm) {
    const std::string path = "/sign-in";
    realm.Web.Post(path, [&realm](const WebRequest& request) {
        const auto deviceId = model::FromJson<SignInRequest>(request.Body).DeviceId;
        Require(!deviceId.empty(), "The request names no device.");
        const model::Map<std::string> answer{{"AuthCode", realm.State<SignInService>().IssueCode(deviceId)}};
        return WebResponse{model::ToJson(answer)};
    });
    realm.Deployment["SignInUrl"] = realm.Web.Url(path);
}

}  // namespace standin
