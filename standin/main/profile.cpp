/*
 * Handles what a player changes or reports about the account itself: its name, its linked sign-in,
 * its tutorial and cutscene progress, and bug reports. AddProfileRequests puts renaming and
 * linking on the main server only, and the rest on both the main and the battle server. Link hands
 * its outcome back as a code in the reply, while Rename relies on Require to refuse a name.
 */
#include <fmt/format.h>

#include <algorithm>

#include "model/messages/session_messages.h"
#include "model/records/player.h"
#include "model/rows/row.h"
#include "standin/core/realm.h"
#include "standin/login/login_requests.h"
#include "standin/web/sign_in_service.h"

namespace standin {
namespace {

using namespace model;

constexpr int64_t ShortestName = 3;
constexpr int64_t LongestName = 44;

// These numbers go to the client as the reply's ReturnCode, so they are part of the protocol.
enum LinkResult : int32_t { Linked = 200, CredentialsRefused = 400, LinkedElsewhere = 1011 };

struct BugReport : Queryable {
    String AccountId;
    String Message;
    String Log;
    int64_t GameId = 0;

    void MapRow(Row& row) override {
        row.Column("AccountId", AccountId);
        row.Column("Message", Message);
        row.Column("Log", Log);
        row.Column("GameId", GameId);
    }
};

/// As the client measures it: a character outside the basic plane counts twice.
int64_t Utf16Length(std::string_view text) {
    // Counts the bytes that start a character, then counts four-byte starts once more: "a", "é"
    // and an emoji give 3 + 1 = 4. The bytes are taken as unsigned because a signed one could
    // never reach 0xF0.
    return std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xC0) != 0x80; }) +
           std::ranges::count_if(text, [](unsigned char byte) { return byte >= 0xF0; });
}

void Rename(Request& request, const ChangeUsernameModel& change) {
    // Both limits are inclusive and apply to this length, not to the number of bytes, which is
    // larger for accented names.
    const int64_t length = Utf16Length(change.NewName);
    Require(length >= ShortestName && length <= LongestName, "That name cannot be used.");
    request.Player()->PlayerName = change.NewName;
}

LinkResult Link(Request& request, const LinkAccountModel& link) {
    Realm& realm = request.Realm;
    // Redeemed before the account type is compared, so a request with the wrong type has used its
    // authorization here too.
    const auto identity = realm.State<SignInService>().Redeem(link.LinkAccountAuth);
    if (!identity || link.AccountType != PlatformSignIn) return CredentialsRefused;

    const PlayerRef player = request.Player();
    // Looked up before BindIdentity, while the previous holder can still be found. A player who
    // links the same identity again is not treated as a conflict.
    if (const PlayerRef holder = realm.Accounts.FindByIdentity(*identity); holder && holder != player) {
        if (!link.Overwrite) return LinkedElsewhere;
        // The former holder loses the linked mark before the identity moves. It is reached through
        // Edit because the request's own player is someone else.
        realm.Edit(holder).SetIsLinkedAccount(false);
    }
    realm.Accounts.BindIdentity(*identity, *player);
    player->SetIsLinkedAccount(true);
    return Linked;
}

void KeepBugReport(Request& request, const BugEncounteredModel& bug) {
    BugReport report;
    report.AccountId = request.Sender().AccountId;
    report.Message = bug.Message;
    // Copied into standard strings so that fmt can join them, one frame to a line; an empty trace
    // gives an empty log.
    report.Log =
        fmt::format("{}", fmt::join(std::vector<std::string>(bug.StackTrace.begin(), bug.StackTrace.end()), "\n"));
    report.GameId = bug.GameId;
    // The key joins time and account, so reports of one account stay apart as long as their time
    // texts differ.
    request.Realm.Database.Save("BugReports", DateTime::UtcNow().ToIsoString() + ' ' + report.AccountId, report);
}

}  // namespace

void AddProfileRequests(Realm& realm) {
    realm.Main.On<ChangeUsernameModel>(Rename);
    realm.Main.On<LinkAccountModel>([](Request& request, const LinkAccountModel& link) {
        request.Reply(LinkAccountModel{.AccountType = link.AccountType, .ReturnCode = Link(request, link)});
    });
    for (Server* server : {&realm.Main, &realm.Battle}) {
        server->On<TutorialSaveModel>(
            [](Request& request, const auto& save) { request.Player()->IterateTutorialComplete(save.Key); });
        server->On<CutsceneSaveModel>(
            [](Request& request, const auto& save) { request.Player()->IterateCutsceneComplete(save.Key); });
        server->On<BugEncounteredModel>(KeepBugReport);
    }
}

}  // namespace standin
