#pragma once

#include "battle/effects/particle_resource.h"
#include "core/prelude.h"

namespace game {

class BaseHero;

/// Shows on a unit what its cards do. With particles switched off it only removes.
class HeroParticleManagerV2 {
public:
    /// The card has just been played on the unit.
    static void ActivateParticle(const Card& card, BaseHero& unit);
    /// For the attacker's active cards, up to the first that has no description.
    static void AttackParticle(BaseHero& attacker, BaseHero& defender, bool isMainAttack);
    /// For the active cards of a unit that takes damage.
    static void HitParticle(BaseHero& defender);
    /// Replays the unit's statuses.
    static void StatusParticle(BaseHero& unit);
    static void StatusParticleActivate(BaseHero& unit, const Card& card);
    /// Removes the status's lasting effect, even one that is still loading.
    static void KillStatus(BaseHero& unit, const Card& card);
    static void RemoveAllParticles(BaseHero& unit);

    /// Null when there is no description.
    static const ParticleResource* Factory(const Card& card);
    static const ParticleResource* Factory(int32_t identifier);
    /// The attached instance of an effect, or null. `phase` is "Activate", "Attack", "Hit" or "StatusEffect".
    static Node* HasParticle(BaseHero& unit, ParticlePosition position, std::string_view name, std::string_view phase);
};

}  // namespace game
