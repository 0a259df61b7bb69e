/*
 * Creates guilds, changes contributions and ranks, and maps a guild to its row. The changing
 * methods look members up with FindPlayer, which returns the shared record from Players, so
 * writing to it changes the guild itself. They finish their checks before the first write. Members
 * and applicants are also turned into text and back for the JSON fields.
 */
#include "model/records/guild.h"

#include <fmt/format.h>

#include "model/log.h"
#include "model/rows/row.h"
#include "model/values/arithmetic.h"
#include "model/values/strong_random.h"

namespace model {

Shared<Guild> Guild::NewGuild(String guildName, String playerId, int32_t icon) {
    auto guild = Make<Guild>();
    guild->GuildId = NewGuid();
    guild->GuildName = std::move(guildName);
    guild->Icon = icon;
    guild->Message = "Welcome! This is your Guilds message, you can change it from the admin tab.";
    guild->RecruitmentMessage = "Come join our guild!";
    // The founder has to enter as Leader: ChangeAuthorityLevel cannot grant that rank, and
    // ChangeLeadership needs a caller who holds it. The application flag stays 0, so
    // AllowApplication is false for a new guild.
    guild->Players.Add(
        Make<GuildPlayer>(GuildPlayer{.PlayerId = std::move(playerId), .Authority = GuildAuthority::Leader}));
    return guild;
}

List<String> Guild::GetPlayersArray() const {
    auto ids = List<String>::Empty();
    for (const auto& member : Players) ids.Add(member->PlayerId);
    return ids;
}

Shared<GuildPlayer> Guild::FindPlayer(std::string_view playerId) const {
    return Players.Find([playerId](const auto& member) { return member->PlayerId == playerId; });
}

void Guild::AddContribution(std::string_view playerId, int32_t contribution) {
    const auto member = FindPlayer(playerId);
    if (!member) return LogWarning("add contribution failed for some reason");
    member->Contribution = SaturatingAdd(member->Contribution, contribution);
    // The same amount goes to the member and to the guild, but each total is added up separately,
    // so one can reach its limit without holding back the other.
    Experience = SaturatingAdd(Experience, contribution);
}

void Guild::ChangeAuthorityLevel(std::string_view callingPlayerId, std::string_view newPlayerId,
                                 GuildAuthority newAuthority) {
    const auto caller = FindPlayer(callingPlayerId);
    const auto target = FindPlayer(newPlayerId);
    if (!caller || !target) return LogWarning("a change of authority named someone who is not in the guild");
    // A lieutenant can make a recruit a member, but can neither appoint a lieutenant nor change
    // one. Callers cannot change themselves either, since their own rank is not below itself.
    if (newAuthority >= caller->Authority || target->Authority >= caller->Authority) {
        return LogWarning(
            fmt::format("someone without correct authorization tried to change someones authority {0}:{1} {2}:{3}",
                        callingPlayerId, EnumName(caller->Authority), newPlayerId, EnumName(newAuthority)));
    }
    target->Authority = newAuthority;
}

void Guild::ChangeLeadership(std::string_view callingPlayerId, std::string_view newPlayerId) {
    const auto caller = FindPlayer(callingPlayerId);
    const auto target = FindPlayer(newPlayerId);
    if (!caller || !target) return LogWarning("a change of leadership named someone who is not in the guild");
    if (caller->Authority != GuildAuthority::Leader)
        return LogWarning("someone tried to switch leadership without being a leader");
    // The caller is lowered before the target is raised. A leader who names himself therefore
    // stays leader; in the reverse order he would end as lieutenant and the guild would have no
    // leader.
    caller->Authority = GuildAuthority::Lieutenant;
    target->Authority = GuildAuthority::Leader;
}

String Guild::PlayersBlob() const {
    return ToBlob(Players);
}

void Guild::SetPlayersBlob(const String& text) {
    // The parsed list replaces the old one as a whole. Taking the type from the field keeps both
    // in step if the element type changes.
    Players = FromBlob<decltype(Players)>(text);
}

String Guild::ApplicationsBlob() const {
    return ToBlob(Applications);
}

void Guild::SetApplicationsBlob(const String& text) {
    Applications = FromBlob<decltype(Applications)>(text);
}

void Guild::MapRow(Row& row) {
    row.Column("GuildId", GuildId);
    row.Column("GuildName", GuildName);
    row.Column("GuildLevel", GuildLevel);
    row.Blob("__playersBlob", Players);
    row.Blob("__applicationsBlob", Applications);
    row.Column("Icon", Icon);
    row.Column("Experience", Experience);
    row.Column("LevelRequirement", LevelRequirement);
    row.TextOrEmpty("RecruitmentMessage", RecruitmentMessage);
    row.TextOrEmpty("Message", Message);
    // Stored as a number: SetAllowApplication writes 0 or 1, and AllowApplication takes only 1 as
    // yes.
    row.Column("__allowApplication", _allowApplication);
}

}  // namespace model
