#pragma once

#include "core/net/reply_handlers.h"
#include "model/messages/battle_messages.h"

// A message about a unit or a commander that is not on the field changes nothing. One with coordinates off the grid, or
// without a record that it needs, throws before it changes anything.

namespace game {

/// Sets the battle up: battlefield, grid, hands, commanders and any opening dialogue.
class GameCreatedEvent : public ReplyEvent<GameCreatedModel> {
    void OnBattle(const Model& message, const Sender&, GameManager& manager) override;
};

/// Starts a side's turn, once the field is quiet.
class StartTurnEvent : public ReplyEvent<StartTurnModel> {
    void OnBattle(const Model& message, const Sender&, GameManager& manager) override;
};

/// Passes the turn on, and counts down the statuses of the side that had it.
class EndTurnEvent : public ReplyEvent<EndTurnModel> {
    void OnBattle(const Model& message, const Sender&, GameManager& manager) override;
};

/// Replaces the card hand.
class UpdateHandEvent : public ReplyEvent<UpdateHandModel> {
    void OnBattle(const Model& message, const Sender&, GameManager& manager) override;
};

/// Replaces the hero hand.
class UpdateHeroHandEvent : public ReplyEvent<UpdateHeroHandModel> {
    void OnBattle(const Model& message, const Sender&, GameManager& manager) override;
};

/// Plays any closing dialogue, and shows the result.
class GameEndEvent : public ReplyEvent<GameEndModel> {
    void OnBattle(const Model& message, const Sender&, GameManager& manager) override;
};

/// Stands a new unit on its block.
class SpawnHeroEvent : public ReplyEvent<SpawnHeroModel> {
    void OnBattle(const Model& message, const Sender&, GameManager& manager) override;
};

/// Walks or pushes a unit to another block.
class UnitMoveEvent : public ReplyEvent<UnitMoveModel> {
    void OnBattle(const Model& message, const Sender&, GameManager& manager) override;
};

/// Plays an attack, or damage that no unit dealt.
class UnitAttackEvent : public ReplyEvent<UnitAttackModel> {
    void OnBattle(const Model& message, const Sender&, GameManager& manager) override;
};

/// Heals a unit or a commander.
class HealHeroEvent : public ReplyEvent<HealHeroModel> {
    void OnBattle(const Model& message, const Sender&, GameManager& manager) override;
};

/// Fells a unit or a commander.
class UnitDiedEvent : public ReplyEvent<UnitDiedModel> {
    void OnBattle(const Model& message, const Sender&, GameManager& manager) override;
};

/// Takes a living unit off the field.
class UnitDespawnEvent : public ReplyEvent<UnitDespawnModel> {
    void OnBattle(const Model& message, const Sender&, GameManager& manager) override;
};

/// Gives a unit a card.
class CardActivatedEvent : public ReplyEvent<CardActivatedModel> {
    void OnBattle(const Model& message, const Sender&, GameManager& manager) override;
};

/// Takes a spent card from a unit.
class CardDeactivatedEvent : public ReplyEvent<CardDeactivatedModel> {
    void OnBattle(const Model& message, const Sender&, GameManager& manager) override;
};

/// Adds a status to a unit, or removes one.
class StatusEffectEvent : public ReplyEvent<StatusEffectModel> {
    void OnBattle(const Model& message, const Sender&, GameManager& manager) override;
};

/// Switches a unit between physical and magic attacks.
class IsHeroMagicAttackEvent : public ReplyEvent<IsHeroMagicAttackModel> {
    void OnBattle(const Model& message, const Sender&, GameManager& manager) override;
};

/// Keeps the units' latest stats for their viewers.
class SendSimpleHeroStatsEvent : public ReplyEvent<SendSimpleHeroStatsModel> {
    void OnBattle(const Model& message, const Sender&, GameManager& manager) override;
};

/// Accepted, and never shown.
class IndependentParticleTriggerEvent : public ReplyEvent<IndependentParticleTriggerModel> {
    void OnBattle(const Model&, const Sender&, GameManager&) override {}
};

class BaseHero;

/// Takes the first status with the card's `ElementId` off the unit, and ends its effect.
void RemoveStatus(BaseHero& unit, const Shared<Card>& status, GameManager& manager);

}  // namespace game
