/*
 * Moves the turn between the sides and refreshes the hands. An ending turn flips TeamTurn, counts
 * down the statuses of the side that had it, and leaves a routine behind to announce the enemy's
 * turn.
 */
#include "battle/effects/hero_particle_manager_v2.h"
#include "battle/game_manager.h"
#include "battle/handlers/battle_events.h"
#include "battle/result/turn_announce.h"
#include "battle/units/base_hero.h"

namespace game {
namespace {

void CountStatusesDown(BaseHero& unit, GameManager& manager) {
    HeroParticleManagerV2::StatusParticle(unit);
    // The loop runs over a copy, because RemoveStatus erases from unit.StatusEffects. A status
    // with 2 left stays on at 1, and goes when the next count brings it to 0.
    for (const Shared<Card>& status : std::vector(unit.StatusEffects)) {
        if (status->StatusLengthLeft > 0) --status->StatusLengthLeft;
        if (status->StatusLengthLeft <= 0) RemoveStatus(unit, status, manager);
    }
}

Routine AnnounceEnemyTurn(Handle<GameManager> manager) {
    co_await Until([&] { return !manager->IsGameplayHappening(); });
    // The turn may have changed during the wait, so it is checked again.
    if (!manager->IsMyTurn()) manager->TurnAnnounce->Show(false);
}

}  // namespace

void StartTurnEvent::OnBattle(const Model& message, const Sender&, GameManager& manager) {
    manager.OfferStartTurn(message);
}

void EndTurnEvent::OnBattle(const Model& message, const Sender&, GameManager& manager) {
    if (message.StartLoop) return;
    manager.TeamTurn = message.Turn == Team::Left ? Team::Right : Team::Left;
    // The server may end a turn before the player does.
    if (!manager.IsMyTurn()) manager.ToggleEndTurnButtonVisibility(false);
    for (const Handle<BaseHero>& unit : manager.Heroes) {
        if (unit->Team != manager.TeamTurn) CountStatusesDown(*unit, manager);
    }
    manager.StartRoutine(AnnounceEnemyTurn(manager));
}

void UpdateHandEvent::OnBattle(const Model& message, const Sender&, GameManager& manager) {
    manager.SetHand(message.Hand);
}

void UpdateHeroHandEvent::OnBattle(const Model& message, const Sender&, GameManager& manager) {
    manager.SetHeroHand(message.HeroHand);
}

}  // namespace game
