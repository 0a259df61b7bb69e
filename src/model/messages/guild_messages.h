#pragma once

#include "model/messages/message.h"

namespace model {

/// Founds a guild.
struct CreateGuildModel : Message<CreateGuildModel> {
    String GuildName;
    int32_t GuildIcon = 0;
    String PlayerId;

    FIELDS(GuildName, GuildIcon, PlayerId)
};

/// Changes a member's rank.
struct GuildPromoteUserModel : Message<GuildPromoteUserModel> {
    String CallingPlayerId;
    String PromotingPlayerId;
    GuildAuthority NewAuthority{};  // Leader hands over the leadership

    FIELDS(CallingPlayerId, PromotingPlayerId, NewAuthority)
};

/// Changes the guild's messages and icon.
struct GuildChangeMessageModel : Message<GuildChangeMessageModel> {
    String PlayerId;
    String Message;
    String RecruiterMessage;
    int32_t Icon = 0;

    FIELDS(PlayerId, Message, RecruiterMessage, Icon)
};

/// The player's guild and its members.
struct GetGuildModel : Message<GetGuildModel> {
    String PlayerId;
    Shared<Guild> Result;
    List<Shared<Social>> SocialResult;
    Shared<Player> Refresh;

    FIELDS(PlayerId, Result, SocialResult, Refresh)
};

/// The guilds listed for a player who has none.
struct GetAllGuildsModel : Message<GetAllGuildsModel> {
    List<Shared<Guild>> Result;

    FIELDS(Result)
};

/// The guilds that take applications; the client does not use it.
struct GetAllRecruitingGuildsModel : Message<GetAllRecruitingGuildsModel> {
    List<Shared<Guild>> Result;

    FIELDS(Result)
};

/// Applies to a guild.
struct ApplyToGuildModel : Message<ApplyToGuildModel> {
    String PlayerId;
    String GuildId;

    FIELDS(PlayerId, GuildId)
};

/// Approves or denies an application.
struct AddToGuildModel : Message<AddToGuildModel> {
    String PlayerId;
    Shared<Social> Recruit;
    String GuildId;
    bool Add = false;

    FIELDS(PlayerId, Recruit, GuildId, Add)
};

/// Leaves the guild.
struct LeaveGuildModel : Message<LeaveGuildModel> {
    String PlayerId;
    String GuildId;

    FIELDS(PlayerId, GuildId)
};

/// Removes a member.
struct KickFromGuildModel : Message<KickFromGuildModel> {
    String PlayerId;
    String PlayerToKick;
    String GuildId;

    FIELDS(PlayerId, PlayerToKick, GuildId)
};

/// Ends the guild.
struct DisbandGuildModel : Message<DisbandGuildModel> {
    String PlayerId;
    String GuildId;

    FIELDS(PlayerId, GuildId)
};

}  // namespace model
