#pragma once

#include "model/json/fields.h"
#include "model/records/team.h"

namespace model {

NAMED_ENUM(MultiplayerReady, Ready, Not_Ready);

/// The light view of a player in lobbies, battles and chat lists.
struct SimplePlayer {
    String PlayerId;
    int32_t Health = 0;
    String PlayerName;
    int32_t PlayerModel = 0;  // the hero template of the figure
    int32_t PlayerModelCostume = 0;
    int32_t Level = 0;
    int32_t X = 0;
    int32_t Y = 0;
    model::Team Team = model::Team::Left;
    MultiplayerReady ReadyCheck = MultiplayerReady::Ready;
    List<int32_t> ActiveHeroes;
    bool ShadowPlayerModel = false;
    String Token;      // off the wire
    String AccountId;  // off the wire
    String GuildName;
    String GuildId;
    int64_t GameId = 0;

    FIELDS(PlayerId, Health, PlayerName, PlayerModel, PlayerModelCostume, Level, X, Y, Team, ReadyCheck, ActiveHeroes,
           ShadowPlayerModel, GuildName, GuildId, GameId)
};

}  // namespace model
