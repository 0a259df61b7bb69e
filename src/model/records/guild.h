#pragma once

#include "model/records/social.h"

namespace model {

/// A higher number is a higher rank.
NAMED_ENUM(GuildAuthority, Recruit, Member, Lieutenant, Leader);

/// A member of a guild.
struct GuildPlayer {
    String PlayerId;
    int32_t Contribution = 0;
    GuildAuthority Authority = GuildAuthority::Recruit;

    FIELDS(PlayerId, Contribution, Authority)
};

/// A guild with its members and applicants. A change that is not allowed is logged and changes nothing.
struct Guild : Queryable {
    String GuildId;
    String GuildName;
    int32_t GuildLevel = 0;
    List<Shared<GuildPlayer>> Players = List<Shared<GuildPlayer>>::Empty();
    List<Shared<Social>> Applications = List<Shared<Social>>::Empty();
    int32_t Icon = 0;
    int32_t Experience = 0;
    int32_t LevelRequirement = 0;
    String RecruitmentMessage;
    String Message;

    bool AllowApplication() const { return _allowApplication == 1; }
    void SetAllowApplication(bool allow) { _allowApplication = allow ? 1 : 0; }

    FIELDS(GuildId, GuildName, GuildLevel, Players, PROPERTY_AS("__playersBlob", PlayersBlob), Applications,
           PROPERTY_AS("__applicationsBlob", ApplicationsBlob), Icon, Experience, LevelRequirement, RecruitmentMessage,
           Message, PROPERTY(AllowApplication), RENAMED("__allowApplication", _allowApplication))

    static Shared<Guild> NewGuild(String guildName, String playerId, int32_t icon);

    /// The members' ids.
    List<String> GetPlayersArray() const;
    /// The member with that id, or null.
    Shared<GuildPlayer> FindPlayer(std::string_view playerId) const;

    void AddContribution(std::string_view playerId, int32_t contribution);
    /// Both the target's old rank and the new one must be below the caller's.
    void ChangeAuthorityLevel(std::string_view callingPlayerId, std::string_view newPlayerId,
                              GuildAuthority newAuthority);
    /// The leader hands over and becomes a lieutenant.
    void ChangeLeadership(std::string_view callingPlayerId, std::string_view newPlayerId);

private:
    // Each list travels twice: as itself, then as a text that replaces it when read.
    String PlayersBlob() const;
    void SetPlayersBlob(const String& text);
    String ApplicationsBlob() const;
    void SetApplicationsBlob(const String& text);

    void MapRow(Row& row) override;

    int32_t _allowApplication = 0;
};

}  // namespace model
