#pragma once

#include "model/values/enums.h"

namespace model {

NAMED_ENUM(ErrorType, None, InsufficientFunds, InternalError, Maintenance);

NAMED_ENUM(BattleMode, Story, Story2s, Dungeon, Duel, Duel2s, Hunt, WorldBoss, Spectate);
NAMED_ENUM(AutoBattleToggleValue, None, CardsOnly, Full);

/// Effects that play on a unit by themselves, without a card.
NAMED_ENUM(IndependentParticles, None, Burn, Bleed, Freeze, Shock, Corrupt, Disable, HideDisable, HideCorrupt, FireBall,
           MassHeal, BattleRoar, SpeedAura, EndSpeedAura, StoicAuroa, EndStoicAura, Pierce, HydroBeam, IceAge,
           Electrocute);

NAMED_ENUM(PackKey, Basic, Premium);

NAMED_ENUM(MultiplayerChangePlayerStatus, Add, Remove, Ready, NotReady, Unknown);

/// The number of members at which a lobby is full.
NAMED_ENUM(LobbyLimit, Zero, One, Two, Three, Four);

NAMED_ENUM(SocialTransactionType, GetAll);

NAMED_ENUM(ChannelType, Global, Party, Battle, Guild, Private, System, BattleEvent);
NAMED_ENUM(PlayerStatus, Idle, Battle, Party);

}  // namespace model
