#include "standin/features.h"

namespace standin {

void AddFeatures(Realm& realm) {
    AddSite(realm);
    AddContentHost(realm);
    AddSignInService(realm);
    AddLoginRequests(realm);
    AddCalendar(realm);
    AddAccountLoad(realm);
    AddProfileRequests(realm);
    AddQuestNotices(realm);
    AddClaims(realm);
    AddLoginRewards(realm);
    AddEquipmentRequests(realm);
    AddBlacksmith(realm);
    AddDeckRequests(realm);
    AddConsumables(realm);
    AddHeroRequests(realm);
    AddInnRequests(realm);
    AddInventoryRequests(realm);
    AddStore(realm);
    AddPurchaseServices(realm);
    AddBattleServer(realm);
    AddChatServer(realm);
    AddGuilds(realm);
    AddPlayerLists(realm);
    AddLobbies(realm);
    AddRankings(realm);
}

}  // namespace standin
