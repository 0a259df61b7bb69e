/*
 * Pays out finished quests, missions and mail, all of which are kept as quest records in separate
 * lists of the player. A handler looks for an entry that is complete and unclaimed, and PayOut
 * marks it, grants its rewards and sends the account. Quests and mail then get a reply of their
 * own with the rewards.
 */
#include "model/messages/progress_messages.h"
#include "model/messages/session_messages.h"
#include "model/records/player.h"
#include "standin/accounts/rewards.h"
#include "standin/core/realm.h"
#include "standin/main/account_load.h"

namespace standin {
namespace {

using namespace model;

/// Null unless the list has it complete and unpaid.
Shared<Quest> FindClaimable(const List<Shared<Quest>>& quests, int32_t identifier) {
    return quests.Find(
        [&](const auto& each) { return each->Identifier == identifier && each->Complete && !each->Claimed; });
}

/// Gives the rewards and sends the account, so that the reply that follows finds the client up to date.
Granted PayOut(Request& request, Quest& quest) {
    const PlayerRef player = request.Player();
    // Set before the account goes out, so that the client's new copy shows it as claimed. A second
    // claim then finds nothing.
    quest.Claimed = true;
    Granted granted = GrantRewards(*player, quest.RewardPool);
    SendAccount(request.Realm, player);
    if (granted.HasLeveled) request.Reply(LevelUpModel{});
    return granted;
}

void ClaimQuest(Request& request, const QuestCompleteModel& claim) {
    // Held by its own reference: the account sent in PayOut can start a new day, which removes
    // daily quests from this list while the reply still reads this one.
    const auto quest = FindClaimable(request.Player()->CompleteQuests, claim.QuestId);
    Require(quest != nullptr, "That quest has nothing to claim.");
    const Granted granted = PayOut(request, *quest);
    request.Reply(QuestCompleteModel{.QuestId = quest->Identifier,
                                     .Rewards = quest->RewardPool,
                                     .Claim = true,
                                     .EquipmentGained = granted.Equipment});
}

/// The account is the whole answer.
void ClaimMission(Request& request, const MissionClaimModel& claim) {
    const auto mission =
        FindClaimable(request.Player()->MissionCollection, claim.Mission ? claim.Mission->Identifier : 0);
    Require(mission != nullptr, "That mission has nothing to claim.");
    PayOut(request, *mission);
}

void ClaimMail(Request& request, const MailClaimModel& claim) {
    auto& inbox = request.Player()->MailList;
    const auto mail = FindClaimable(inbox, claim.MailId);
    // Mail that is gone or already claimed gets an ordinary answer with `Claim` false, where a
    // quest or mission is refused.
    if (!mail) return request.Reply(MailClaimModel{.MailId = claim.MailId, .Claim = false});
    // Removed before PayOut, so that the account sent there no longer lists it. `mail` keeps the
    // record alive for the reply.
    inbox.Remove(mail);
    const Granted granted = PayOut(request, *mail);
    request.Reply(MailClaimModel{
        .MailId = claim.MailId, .Rewards = mail->RewardPool, .Claim = true, .EquipmentGained = granted.Equipment});
}

}  // namespace

void AddClaims(Realm& realm) {
    realm.Main.On<QuestCompleteModel>(ClaimQuest);
    realm.Main.On<MissionClaimModel>(ClaimMission);
    realm.Main.On<MailClaimModel>(ClaimMail);
}

}  // namespace standin
