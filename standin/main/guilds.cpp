/*
 * Runs the guilds: listing, founding, applying, admitting, ranks, messages, kicking, leaving and
 * disbanding. Membership is held twice, in the guild's list of players and in the player's own
 * guild fields, and Admit and Dismiss change both sides together. Those two leave the guild they
 * are given unsaved, so a handler must store or remove it afterwards. Most handlers begin with
 * OwnGuild, which finds the sender's guild and checks their rank. Townsfolk can be members,
 * applicants and leaders, but are handled without an account of their own.
 */
#include "model/messages/guild_messages.h"
#include "model/records/guild.h"
#include "model/records/player.h"
#include "standin/accounts/townsfolk.h"
#include "standin/accounts/wallet.h"
#include "standin/core/realm.h"
#include "standin/main/account_load.h"
#include "standin/main/player_lists.h"

namespace standin {
namespace {

using namespace model;
using GuildRef = Shared<Guild>;

constexpr int32_t FoundingPrice = 100;
// The refusal in RequireFreeToJoin spells this number out, so the two must change together.
constexpr int32_t LeastLevel = 15;
constexpr int32_t IconCount = 9;
constexpr size_t LongestName = 48;
constexpr size_t LongestMessage = 1000;
constexpr const char* RankTooLow = "Your rank does not allow that.";

void Store(Realm& realm, const Guild& guild) {
    realm.Database.Save(GuildTable, guild.GuildId, guild);
}

GuildRef FindGuild(Realm& realm, const String& guildId) {
    return AllGuilds(realm).Find([&](const GuildRef& guild) { return guild->GuildId == guildId; });
}

GuildAuthority RankOf(const Guild& guild, const String& accountId) {
    const auto member = guild.FindPlayer(accountId);
    Require(!member.IsNull(), "That player is not in the guild.");
    return member->Authority;
}

/// The sender's guild, in which they must hold at least that rank.
GuildRef OwnGuild(const Request& request, GuildAuthority least = GuildAuthority::Recruit) {
    GuildRef guild = FindGuild(request.Realm, request.Sender().GuildId);
    Require(!guild.IsNull(), "You are not in a guild.");
    // With the default of Recruit this does no more than make sure that the sender is a member.
    Require(RankOf(*guild, request.Sender().AccountId) >= least, RankTooLow);
    return guild;
}

void RequireFreeToJoin(const Player& player) {
    Require(player.GuildId.empty(), "You are already in a guild.");
    Require(player.Level >= LeastLevel, "Guild unlocks at level 15");
}

// Tells whether there was an application to remove. Admit uses that to store just the guilds that
// changed, and Answer to refuse someone who has not applied.
bool Withdraw(Guild& guild, const String& accountId) {
    return guild.Applications.RemoveAll([&](const auto& each) { return each->PlayerId == accountId; }) > 0;
}

/// Writes the guild, or none, into the player's record and tells their client.
void SetGuild(Realm& realm, const PlayerRef& player, const Guild* guild) {
    // Townsfolk have the two fields set and nothing else. For a player with an account, Edit comes
    // before the change and the account is sent after it.
    const bool hasAccount = !Townsfolk(realm).Contains(player);
    if (hasAccount) realm.Edit(player);
    player->GuildId = guild ? guild->GuildId : "";
    player->GuildName = guild ? guild->GuildName : "";
    if (hasAccount) SendAccount(realm, player);
}

/// Joining one guild withdraws the applications to all.
void Admit(Realm& realm, Guild& guild, const PlayerRef& player) {
    for (const GuildRef& other : AllGuilds(realm)) {
        if (Withdraw(*other, player->AccountId)) Store(realm, *other);
    }
    Withdraw(guild, player->AccountId);
    // NewGuild has been given the founder's id, and this check keeps a player who is already
    // listed from being added twice.
    if (!guild.FindPlayer(player->AccountId))
        guild.Players.Add(Make<GuildPlayer>(GuildPlayer{.PlayerId = player->AccountId}));
    SetGuild(realm, player, &guild);
}

/// `Notice` closes the guild's panel, if the player has it open.
template <class Notice>
void Dismiss(Realm& realm, Guild& guild, const String& accountId) {
    const PlayerRef player = FindAnyone(realm, accountId);
    guild.Players.Remove(guild.FindPlayer(accountId));
    // Sent ahead of SetGuild, so that the notice arrives before the account in which the guild is
    // gone.
    realm.Main.Send(*player, Notice{.GuildId = guild.GuildId});
    SetGuild(realm, player, nullptr);
}

void Show(Request& request, const GuildRef& guild) {
    GetGuildModel reply{.Result = guild};
    for (const auto& member : guild->Players) {
        reply.SocialResult.Add(SocialOf(request.Realm, FindAnyone(request.Realm, member->PlayerId)));
    }
    request.Reply(reply);
}

void StoreAndShow(Request& request, const GuildRef& guild) {
    Store(request.Realm, *guild);
    Show(request, guild);
}

void ListGuilds(Request& request, const GetAllGuildsModel&) {
    request.Reply(GetAllGuildsModel{.Result = AllGuilds(request.Realm)});
}

void Create(Request& request, const CreateGuildModel& create) {
    Realm& realm = request.Realm;
    const PlayerRef founder = request.Player();
    const String& name = create.GuildName;
    RequireFreeToJoin(*founder);
    // Refuses an empty name and one made of spaces alone.
    Require(name.find_first_not_of(' ') != String::npos && name.size() <= LongestName, "That name cannot be used.");
    // The comparison is exact, so names that differ in case or in a trailing space count as
    // different.
    Require(!AllGuilds(realm).Any([&](const GuildRef& each) { return each->GuildName == name; }),
            "A guild of that name already exists.");
    // Taken after the checks on the founder and the name, so a refusal there costs no diamonds.
    Pay(*founder, {{Coin::Diamonds, FoundingPrice}});

    // An icon out of range is moved to the nearest one and not refused: 12 becomes 8, and -1
    // becomes 0.
    const GuildRef guild = Guild::NewGuild(name, founder->AccountId, std::clamp(create.GuildIcon, 0, IconCount - 1));
    // So that someone who plays alone has applicants to decide on.
    for (const PlayerRef& townsman : Townsfolk(realm)) {
        // The same terms that RequireFreeToJoin sets for players.
        if (townsman->GuildId.empty() && townsman->Level >= LeastLevel)
            guild->Applications.Add(SocialOf(realm, townsman));
    }
    Admit(realm, *guild, founder);
    StoreAndShow(request, guild);
}

void Apply(Request& request, const ApplyToGuildModel& application) {
    Realm& realm = request.Realm;
    const PlayerRef player = request.Player();
    const GuildRef guild = FindGuild(realm, application.GuildId);
    RequireFreeToJoin(*player);
    Require(!guild.IsNull(), "That guild has been disbanded.");

    // A townsman who leads a guild takes everyone at once.
    const auto leader = guild->Players.Find([](const auto& each) { return each->Authority == GuildAuthority::Leader; });
    // A leader without an account is a townsman. The lookup above must find a leader, which is why
    // Leave refuses one and Kick cannot reach one.
    if (!realm.Accounts.FindByAccountId(leader->PlayerId)) {
        Admit(realm, *guild, player);
        return StoreAndShow(request, guild);
    }
    // Applying again replaces the earlier application, so a player is listed once and with current
    // details.
    Withdraw(*guild, player->AccountId);
    guild->Applications.Add(SocialOf(realm, player));
    Store(realm, *guild);
}

void Answer(Request& request, const AddToGuildModel& answer) {
    const GuildRef guild = OwnGuild(request, GuildAuthority::Lieutenant);
    // The test also removes the application, whether the answer is yes or no, so a second answer
    // for the same player is refused. Without a recruit, Withdraw is not called.
    Require(answer.Recruit && Withdraw(*guild, answer.Recruit->PlayerId), "That player has not applied.");
    if (answer.Add) Admit(request.Realm, *guild, FindAnyone(request.Realm, answer.Recruit->PlayerId));
    StoreAndShow(request, guild);
}

void ChangeRank(Request& request, const GuildPromoteUserModel& change) {
    const GuildRef guild = OwnGuild(request, GuildAuthority::Lieutenant);
    const String& me = request.Sender().AccountId;
    const GuildAuthority myRank = RankOf(*guild, me);
    // The rank must be strictly lower, which rules out changing oneself or an equal.
    Require(RankOf(*guild, change.PromotingPlayerId) < myRank, RankTooLow);
    if (change.NewAuthority == GuildAuthority::Leader && myRank == GuildAuthority::Leader) {
        guild->ChangeLeadership(me, change.PromotingPlayerId);
    } else {
        // The new rank must also be below the sender's, so a lieutenant cannot make another
        // lieutenant. The lower bound is needed because the client sends the number.
        Require(change.NewAuthority >= GuildAuthority::Recruit && change.NewAuthority < myRank, RankTooLow);
        guild->ChangeAuthorityLevel(me, change.PromotingPlayerId, change.NewAuthority);
    }
    StoreAndShow(request, guild);
}

void ChangeMessages(Request& request, const GuildChangeMessageModel& change) {
    const GuildRef guild = OwnGuild(request, GuildAuthority::Lieutenant);
    // The longer of the two texts is measured, so one check covers both.
    Require(std::max(change.Message.size(), change.RecruiterMessage.size()) <= LongestMessage,
            "That text is too long.");
    guild->Message = change.Message;
    guild->RecruitmentMessage = change.RecruiterMessage;
    // An icon sent by a lieutenant is ignored without a refusal, and the texts are still saved.
    if (RankOf(*guild, request.Sender().AccountId) == GuildAuthority::Leader) {
        guild->Icon = std::clamp(change.Icon, 0, IconCount - 1);
    }
    StoreAndShow(request, guild);
}

void Kick(Request& request, const KickFromGuildModel& kick) {
    const GuildRef guild = OwnGuild(request, GuildAuthority::Lieutenant);
    // Strictly lower again, so nobody can kick themselves or the leader.
    Require(RankOf(*guild, kick.PlayerToKick) < RankOf(*guild, request.Sender().AccountId), RankTooLow);
    Dismiss<LeaveGuildModel>(request.Realm, *guild, kick.PlayerToKick);
    StoreAndShow(request, guild);
}

void Leave(Request& request, const LeaveGuildModel&) {
    const GuildRef guild = OwnGuild(request);
    const String& me = request.Sender().AccountId;
    Require(RankOf(*guild, me) != GuildAuthority::Leader, "Hand over the leadership first.");
    Dismiss<LeaveGuildModel>(request.Realm, *guild, me);
    // Stored but not shown, since the sender is no longer a member.
    Store(request.Realm, *guild);
}

void Disband(Request& request, const DisbandGuildModel&) {
    const GuildRef guild = OwnGuild(request, GuildAuthority::Leader);
    // Goes through the array of ids and not `Players`, because Dismiss removes entries from
    // `Players` along the way. The leader who sent the request is dismissed too.
    for (const String& member : guild->GetPlayersArray()) Dismiss<DisbandGuildModel>(request.Realm, *guild, member);
    // The emptied guild is not stored first, as its record goes altogether.
    request.Realm.Database.Remove(GuildTable, guild->GuildId);
}

}  // namespace

void AddGuilds(Realm& realm) {
    realm.Main.On<GetAllGuildsModel>(ListGuilds);
    realm.Main.On<GetGuildModel>([](Request& request, const auto&) { Show(request, OwnGuild(request)); });
    realm.Main.On<CreateGuildModel>(Create);
    realm.Main.On<ApplyToGuildModel>(Apply);
    realm.Main.On<AddToGuildModel>(Answer);
    realm.Main.On<GuildPromoteUserModel>(ChangeRank);
    realm.Main.On<GuildChangeMessageModel>(ChangeMessages);
    realm.Main.On<KickFromGuildModel>(Kick);
    realm.Main.On<LeaveGuildModel>(Leave);
    realm.Main.On<DisbandGuildModel>(Disband);
}

}  // namespace standin
