#pragma once

#include "battle/effects/hero_particle_manager.h"

namespace game {

/// Plays the `<Sound>` of the key in the battle, under `name` or else its key. Silent with no manager or no such sound.
void PlayBattleSound(IManager* manager, std::string_view key, std::string name = {});

/// A group of a rig's ready-made effects. The one named X is the effect "Rig/X", built as a child node when it is first
/// played, and its sound is "XSfx".
class ParticleHolder : public Component {
public:
    /// An effect that the content lacks is skipped.
    void Play(std::string_view name);
    void PlayWithSound(std::string_view name, IManager* manager);
    void Hide(std::string_view name);
    void HideAll();
};

/// The effects that mark a unit's state: auras, shield, heal and spawn.
class HeroBasicParticles : public ParticleHolder {
public:
    void ShowCardAura(ParticleColor color) { PlayColored(color, "Aura"); }
    void HideCardAuras();
    void AddCard(ParticleColor color) { PlayColored(color, "Line"); }

private:
    void PlayColored(ParticleColor color, std::string_view kind);
};

/// The marks that blows leave.
class HeroAttackParticles : public ParticleHolder {
public:
    /// Plays one of the effects of the type's flags, with its sound.
    void TakeAttack(std::optional<AttackType> attackType, IManager* manager);
};

/// One effect for each class card, and a projectile for four of them.
class HeroClassSkillParticles : public ParticleHolder {
public:
    void Show(const Card& card);
    void Project(const Card& card);
};

/// The effects of common skills.
class HeroSkillParticles : public ParticleHolder {
public:
    void HideHydroBeam() { Hide("HydroBeam"); }
    void Pushback() { Play("RockSmash"); }
};

/// The status effects that the server asks for by name.
class HeroStatusEffectParticles : public ParticleHolder {
public:
    /// Does nothing for a particle that is no status.
    void ShowStatusEffect(IndependentParticles particle, IManager* manager);
};

}  // namespace game
