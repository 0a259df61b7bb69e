#include "standin/main/account_load.h"

#include "model/messages/session_messages.h"
#include "model/records/player.h"
#include "standin/core/realm.h"
#include "standin/main/calendar.h"
#include "standin/tables/tables.h"

namespace standin {
namespace {

using namespace model;

void Send(Realm& realm, const PlayerRef& player, bool firstLoad) {
    realm.KeepUp(player);
    const bool isNew = player->GetStoryComplete("1-1") == 0;  // and so goes to the first battle, not home
    const bool isHome = !isNew && realm.Main.IsOnline(*player);
    realm.Main.Send(*player, ResumePlayerProgressModel{.NewPlayer = isNew,
                                                       .Player = player,
                                                       .FirstLoad = firstLoad,
                                                       .BannerHeroes = BannerHeroes(),
                                                       .BannerIcon = "Premium",
                                                       .SeasonalEventActive = IsSeasonalEventActive(realm)});
    // The client never asks to clear the messages of a first load, and would be shown them at every return home.
    if (isHome) player->EventList.Clear();
}

void Arrive(Request& request, const IdleModels::LoginModel& login) {
    Realm& realm = request.Realm;
    const PlayerRef player = realm.Accounts.FindByToken(login.LoginId);
    if (!player) {
        request.Reply(ConnectionStateModel{.IsConnected = false});
        return request.Peer.Disconnect();
    }
    // Until the sign-in below, notices are queued in the account; the loading scene would drop them.
    realm.KeepUp(player);
    player->CheckForStaminaRegeneration();
    for (const auto& hook : realm.Arrival) hook(player);
    request.SignIn(player);
    Send(realm, player, true);
}

}  // namespace

void SendAccount(Realm& realm, const PlayerRef& player) {
    Send(realm, player, false);
}

List<int32_t> BannerHeroes() {
    const auto week = static_cast<size_t>(ServerTime().Ticks() / TimeSpan::TicksPerDay / 7);
    return {PlayableHeroes[2 * week % PlayableHeroes.size()], PlayableHeroes[(2 * week + 1) % PlayableHeroes.size()]};
}

bool IsSeasonalEventActive(const Realm& realm) {
    return realm.Options.Veteran;
}

void AddAccountLoad(Realm& realm) {
    realm.Main.OnAnonymous<IdleModels::LoginModel>(Arrive);
    realm.Main.On<ResumePlayerProgressModel>(
        [](Request& request, const auto& /*clientsCopy*/) { SendAccount(request.Realm, request.Player()); });
    realm.Main.On<ClearPlayerEventsModel>([](Request& request, const auto&) { request.Player()->EventList.Clear(); });
}

}  // namespace standin
