#pragma once

namespace standin {

class Realm;

/// Registers every handler, hook and timer. A feature is one file with one function, named here and called there.
void AddFeatures(Realm& realm);

void AddSite(Realm& realm);
void AddContentHost(Realm& realm);
void AddSignInService(Realm& realm);
void AddLoginRequests(Realm& realm);
void AddCalendar(Realm& realm);
void AddAccountLoad(Realm& realm);
void AddProfileRequests(Realm& realm);
void AddQuestNotices(Realm& realm);
void AddClaims(Realm& realm);
void AddLoginRewards(Realm& realm);
void AddEquipmentRequests(Realm& realm);
void AddBlacksmith(Realm& realm);
void AddDeckRequests(Realm& realm);
void AddConsumables(Realm& realm);
void AddHeroRequests(Realm& realm);
void AddInnRequests(Realm& realm);
void AddInventoryRequests(Realm& realm);
void AddStore(Realm& realm);
void AddPurchaseServices(Realm& realm);
void AddBattleServer(Realm& realm);
void AddChatServer(Realm& realm);
void AddGuilds(Realm& realm);
void AddPlayerLists(Realm& realm);
void AddLobbies(Realm& realm);
void AddRankings(Realm& realm);

}  // namespace standin
