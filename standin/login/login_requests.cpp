/*
 * Answers the two requests that a client may make before it is signed in: a version check and the
 * sign-in itself. The check compares the client's build and tables with the server's, and sends
 * the tables when they alone differ. The sign-in turns credentials into an identity string, finds
 * the account bound to it or opens one, and puts a fresh token in the account. The load request on
 * the main server is later matched to the account by that token.
 */
#include "standin/login/login_requests.h"

#include "model/messages/session_messages.h"
#include "model/records/player.h"
#include "model/values/strong_random.h"
#include "standin/accounts/new_account.h"
#include "standin/core/realm.h"
#include "standin/tables/tables.h"
#include "standin/web/sign_in_service.h"

namespace standin {
namespace {

using namespace model;
using LoginModels::LoginModel;

void CheckVersion(Request& request, const VersionCheckModel& check) {
    // The client checks once a connection; answering again would let a socket that never reads pile up the tables.
    if (!request.IsFirstOfItsType()) return;
    // The player signs in on this connection too, after choosing how, which may take a while.
    request.KeepOpen();
    const bool oldClient = check.ClientBuildVersionCode < BuildCode;
    const bool oldTables = check.ClientBigDataVersion != Tables::Version;
    request.Reply(VersionCheckModel{
        .IsUpdateClient = oldClient, .IsUpdateBigData = oldTables, .ServerBuildVersionCode = BuildCode});
    // An old client gets no tables, even if its own differ: build 55 is sent the one reply above
    // and nothing more.
    if (oldClient || !oldTables) return;

    const Tables& tables = Tables::Get();
    request.Reply(BigDataCardModel{.List = tables.Cards, .Version = Tables::Version});
    request.Reply(BigDataEquipModel{.List = tables.Equipment, .Version = Tables::Version});
    request.Reply(BigDataHeroModel{.List = tables.Heroes, .CostumeList = tables.Costumes, .Version = Tables::Version});
    request.Reply(BigDataNpcModel{.List = tables.Opponents, .Version = Tables::Version});
    request.Reply(BigDataQuestModel{.List = tables.Quests, .Version = Tables::Version});
}

// An unknown sign-in type and a guest with an empty `Auth` both end with no identity, which SignIn
// answers with a failure.
std::optional<std::string> IdentityOf(Realm& realm, const LoginModel& login) {
    if (login.LoginType == GuestSignIn && !login.Auth.empty()) return "guest:" + login.Auth;
    if (login.LoginType == PlatformSignIn) return realm.State<SignInService>().Redeem(login.Auth);
    return std::nullopt;
}

PlayerRef OpenAccount(Realm& realm, const std::string& identity, bool isLinked) {
    // The count is read before the new identity is bound, so it leaves this account out.
    PlayerRef player = realm.Options.Veteran ? MakeVeteran(realm.Accounts.IdentityCount()) : MakeNewPlayer();
    player->SetIsLinkedAccount(isLinked);
    realm.Accounts.Add(player);
    realm.Accounts.BindIdentity(identity, *player);
    return player;
}

void SignIn(Request& request, const LoginModel& login) {
    // Checked here too, because a client can sign in without having sent a version check.
    if (login.VersionCode < BuildCode) return request.Reply(LoginModel{.Update = true});
    const auto identity = IdentityOf(request.Realm, login);
    if (!identity) return request.Reply(LoginModel{.Success = false});

    PlayerRef player = request.Realm.Accounts.FindByIdentity(*identity);
    const bool isNew = player.IsNull();
    if (isNew) player = OpenAccount(request.Realm, *identity, login.LoginType == PlatformSignIn);
    player->Token = NewGuid();  // never stored, and the one before stops working
    request.Reply(LoginModel{.Success = true, .NewPlayer = isNew, .Token = player->Token});
}

}  // namespace

void AddLoginRequests(Realm& realm) {
    realm.Login.OnAnonymous<VersionCheckModel>(CheckVersion);
    realm.Login.OnAnonymous<LoginModel>(SignIn);
}

}  // namespace standin
