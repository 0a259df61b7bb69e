#pragma once

#include "standin/accounts/accounts.h"

namespace standin {

class Realm;

/// Sends the whole account to the player's home screen, if that is open. It replaces the client's copy, so send it
/// after a reply on which the client adjusts that copy itself.
void SendAccount(Realm& realm, const PlayerRef& player);

/// The heroes whose class cards the premium pack gives twice as often. They change every week.
model::List<int32_t> BannerHeroes();

/// The seasonal event runs for veterans only.
bool IsSeasonalEventActive(const Realm& realm);

}  // namespace standin
