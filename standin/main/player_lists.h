#pragma once

#include "standin/accounts/accounts.h"

namespace standin {

class Realm;

/// What other players may know of an account or a townsman.
model::Shared<model::Social> SocialOf(Realm& realm, const PlayerRef& player);

}  // namespace standin
