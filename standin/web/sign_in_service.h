#pragma once

#include <map>
#include <optional>
#include <string>

#include "model/values/date_time.h"

namespace standin {

/// Stands in for the phone's game sign-in, in which a device is its user's platform account. It is a `Realm::State`.
class SignInService {
public:
    std::string IssueCode(const std::string& deviceId);
    /// The identity (see `Accounts`) that a code proves. A code works once, and only for a few minutes.
    std::optional<std::string> Redeem(const std::string& code);

private:
    struct Grant {
        std::string Identity;
        model::DateTime Expiry;
    };

    void ForgetExpired();

    std::map<std::string, Grant> _grants;
};

}  // namespace standin
