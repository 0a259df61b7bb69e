#pragma once

#include "model/messages/message.h"

namespace model {

/// Joins or leaves a channel.
struct ConnectToChannelModel : Message<ConnectToChannelModel> {
    int64_t ChannelId = 0;  // 0 for the global or guild channel, whose id the reply names
    model::ChannelType ChannelType{};
    String PlayerId;
    String GuildId;
    int32_t MainHeroId = 0;
    int32_t MainHeroCostume = 0;
    String PlayerName;
    int32_t Level = 0;
    bool Disconnect = false;
    int64_t GameId = 0;

    FIELDS(ChannelId, ChannelType, PlayerId, GuildId, MainHeroId, MainHeroCostume, PlayerName, Level, Disconnect,
           GameId)
};

/// A chat line with its sender's profile.
struct SendMessageModel : Message<SendMessageModel> {
    String Message;
    String PlayerId;
    String PlayerName;
    String GuildName;
    int32_t Level = 0;
    String GuildId;
    int32_t MainHeroId = 0;
    int32_t MainHeroCostume = 0;
    int64_t ChannelId = 0;
    ChannelType Type{};
    String SendToPlayerId;
    int64_t GameId = 0;

    FIELDS(Message, PlayerId, PlayerName, GuildName, Level, GuildId, MainHeroId, MainHeroCostume, ChannelId, Type,
           SendToPlayerId, GameId)
};

/// What the player is doing.
struct UpdatePlayerStateModel : Message<UpdatePlayerStateModel> {
    String PlayerId;
    int32_t MainHeroId = 0;
    int32_t MainHeroCostume = 0;
    int32_t Level = 0;
    String PlayerName;
    model::PlayerStatus PlayerStatus{};
    int64_t GameId = 0;  // the lobby's or the battle's id; 0 when idle

    FIELDS(PlayerId, MainHeroId, MainHeroCostume, Level, PlayerName, PlayerStatus, GameId)
};

/// An invitation into a lobby.
struct InvitePlayerToPartyModel : Message<InvitePlayerToPartyModel> {
    String PlayerIdToInvite;
    String PlayerName;  // the inviting player's
    int64_t PartyId = 0;

    FIELDS(PlayerIdToInvite, PlayerName, PartyId)
};

/// The players in a channel.
struct GetChannelOccupantsModel : Message<GetChannelOccupantsModel> {
    int64_t ChannelId = 0;
    model::ChannelType ChannelType{};
    List<Shared<SimplePlayer>> Players;

    FIELDS(ChannelId, ChannelType, Players)
};

}  // namespace model
