#pragma once

#include "model/messages/message.h"

namespace model {

class TNetPeer;
struct MultiplayerLobbyModel;

/// Orders a battle: the first message to the battle server, or the main server's notice of a lobby battle.
struct CreateGameModel : Message<CreateGameModel> {
    String PlayerId;
    BattleMode Mode{};
    String BattleData;  // the battle key
    int32_t NetPeerId = 0;
    Shared<TNetPeer> NetPeer;  // the server's own; off the wire
    Shared<MultiplayerLobbyModel> Lobby;
    int64_t GameId = 0;

    FIELDS(PlayerId, Mode, BattleData, NetPeerId, Lobby, GameId)
};

/// The battle's opening state; the client's acknowledgement carries only the id.
struct GameCreatedModel : Message<GameCreatedModel> {
    int64_t GameId = 0;
    List<Shared<SimplePlayer>> Players;
    List<Shared<Card>> Hand;
    List<Shared<Hero>> HeroHand;
    Shared<model::Player> Player;
    Team MyTeam{};

    FIELDS(GameId, Players, Hand, HeroHand, Player, MyTeam)
};

/// Ends the player's turn, or reports that a side's turn has ended.
struct EndTurnModel : Message<EndTurnModel> {
    String PlayerId;
    int64_t GameId = 0;
    int32_t TurnNumber = 0;
    Team Turn{};
    bool StartLoop = false;  // the client ignores such a notice
    AutoBattleToggleValue AutoPlay{};

    FIELDS(PlayerId, GameId, TurnNumber, Turn, StartLoop, AutoPlay)
};

/// A card played on a unit or on a floor block.
struct CardActivatedModel : Message<CardActivatedModel> {
    int32_t HeroElementId = 0;  // 0 when played on a block
    String PlayerId;
    int32_t CardElementId = 0;
    int64_t GameId = 0;
    Shared<model::Card> Card;
    int32_t X = 0;
    int32_t Y = 0;

    FIELDS(HeroElementId, PlayerId, CardElementId, GameId, Card, X, Y)
};

/// An active card leaves a unit.
struct CardDeactivatedModel : Message<CardDeactivatedModel> {
    int32_t HeroElementId = 0;
    int32_t CardElementId = 0;
    Shared<model::Card> Card;

    FIELDS(HeroElementId, CardElementId, Card)
};

/// A side's turn begins.
struct StartTurnModel : Message<StartTurnModel> {
    String PlayerId;
    List<Shared<Card>> Hand;
    List<Shared<Hero>> HeroHand;
    Team TeamTurn{};
    int32_t Turn = 0;
    int32_t DeckLeft = 0;
    bool IsTimed = false;

    FIELDS(PlayerId, Hand, HeroHand, TeamTurn, Turn, DeckLeft, IsTimed)
};

/// A unit or a commander has died.
struct UnitDiedModel : Message<UnitDiedModel> {
    int32_t ElementId = 0;
    String DefenderPlayerId;
    bool IsPlayer = false;

    FIELDS(ElementId, DefenderPlayerId, IsPlayer)
};

/// The battle's result and rewards.
struct GameEndModel : Message<GameEndModel> {
    bool Win = false;
    int64_t GameId = 0;
    List<Shared<Reward>> Rewards;
    List<Shared<GameEndElementExperienceObject>> Heroes;
    List<Shared<Equipment>> EquipmentGained;
    Shared<model::Player> Player;
    String NextBattle = "";  // empty when there is none
    int32_t WorldBossDamage = 0;
    int32_t Stars = 0;

    FIELDS(Win, GameId, Rewards, Heroes, EquipmentGained, Player, NextBattle, WorldBossDamage, Stars)
};

/// A unit attacks another or a commander.
struct UnitAttackModel : Message<UnitAttackModel> {
    int32_t AttackerElementId = 0;
    int32_t DefenderElementId = 0;
    String DefenderPlayerId;
    bool AttackPlayer = false;
    int32_t Damage = 0;
    bool MagicAttack = false;
    bool IsCrit = false;
    bool ClassAttack = false;
    int32_t ClassAttackClass = 0;
    IndependentParticles ParticleAttack{};
    bool DontAnimate = false;
    bool IsMainAttack = false;

    FIELDS(AttackerElementId, DefenderElementId, DefenderPlayerId, AttackPlayer, Damage, MagicAttack, IsCrit,
           ClassAttack, ClassAttackClass, ParticleAttack, DontAnimate, IsMainAttack)
};

/// A unit walks or is pushed to a block.
struct UnitMoveModel : Message<UnitMoveModel> {
    int32_t HeroElementId = 0;
    int32_t X = 0;
    int32_t Y = 0;
    bool IsPushback = false;

    FIELDS(HeroElementId, X, Y, IsPushback)
};

/// Places a hero from the hand, or reports a new unit.
struct SpawnHeroModel : Message<SpawnHeroModel> {
    int32_t HeroElementId = 0;
    String PlayerId;
    Shared<model::Hero> Hero;
    int32_t X = 0;
    int32_t Y = 0;
    int64_t GameId = 0;
    bool IsSummon = false;

    FIELDS(HeroElementId, PlayerId, Hero, X, Y, GameId, IsSummon)
};

/// Replaces the hero hand.
struct UpdateHeroHandModel : Message<UpdateHeroHandModel> {
    List<Shared<Hero>> HeroHand;

    FIELDS(HeroHand)
};

/// Replaces the card hand.
struct UpdateHandModel : Message<UpdateHandModel> {
    List<Shared<Card>> Hand;

    FIELDS(Hand)
};

/// Puts a status effect, carried as a card, on a unit or takes it off.
struct StatusEffectModel : Message<StatusEffectModel> {
    Shared<model::Card> Card;
    int32_t HeroElementId = 0;
    bool Remove = false;

    FIELDS(Card, HeroElementId, Remove)
};

/// A unit or a commander is healed.
struct HealHeroModel : Message<HealHeroModel> {
    int32_t HeroElementId = 0;
    int32_t Hp = 0;
    String DefenderPlayerId;
    bool IsPlayer = false;

    FIELDS(HeroElementId, Hp, DefenderPlayerId, IsPlayer)
};

/// An effect plays on a unit without a card.
struct IndependentParticleTriggerModel : Message<IndependentParticleTriggerModel> {
    IndependentParticles Particle{};
    int32_t ElementId = 0;

    FIELDS(Particle, ElementId)
};

/// Whether a unit attacks with magic.
struct IsHeroMagicAttackModel : Message<IsHeroMagicAttackModel> {
    int32_t HeroElementId = 0;
    bool IsMagicAttack = false;

    FIELDS(HeroElementId, IsMagicAttack)
};

/// The current stats of the units.
struct SendSimpleHeroStatsModel : Message<SendSimpleHeroStatsModel> {
    List<Shared<SimpleHeroStats>> HeroList;

    FIELDS(HeroList)
};

/// A unit leaves the battlefield without dying.
struct UnitDespawnModel : Message<UnitDespawnModel> {
    int32_t ElementId = 0;

    FIELDS(ElementId)
};

}  // namespace model
