/*
 * Registers the battle's effect components with the registrar; of the particle holders it lists
 * the derived classes and not their common base, ParticleHolder.
 */
#include "battle/effects/particle_holders.h"
#include "battle/effects/screen_tap_manager.h"
#include "battle/effects/set_particle_manager.h"
#include "core/registrar.h"

namespace game {

void RegisterEffects(Registrar& add) {
    add.Components.Add<HeroParticleManager, HeroBasicParticles, HeroAttackParticles, HeroClassSkillParticles,
                       HeroSkillParticles, HeroStatusEffectParticles>();
    add.Components.Add<MeshEffect, SetParticleManager, ScreenTapManager, ScreenTapMarker>();
}

}  // namespace game
