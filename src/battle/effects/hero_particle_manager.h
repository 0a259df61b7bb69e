#pragma once

#include <optional>

#include "core/prelude.h"
#include "model/messages/message_enums.h"
#include "model/records/team.h"

namespace game {

class HeroAttackParticles;
class HeroBasicParticles;
class HeroClassSkillParticles;
class HeroSkillParticles;
class HeroStatusEffectParticles;
class IManager;
class MeshEffect;

/// The colour of a card's aura and of the lines that rise when it is received.
enum class ParticleColor { Green, Red, Blue, Yellow, Purple };

/// A unit's particle rig (the layout `HeroParticleRig`): its ready-made effects and sounds, and the containers for card
/// effects. It stands at the unit's feet with its +x towards the enemy. With a null manager nothing is heard.
class HeroParticleManager : public Component {
public:
    void TakeAttack(std::optional<AttackType> attackType, IManager* manager);
    void AttackTrauma() { Shake(0.15f); }
    void InduceHeavyTrauma() { Shake(0.3f); }
    /// Only Rue's strike has an effect of its own.
    void DoAttack(int32_t heroId, IManager* manager);
    void CainAbelSwap(IManager* manager);
    void ShowShield(IManager* manager);
    void PushBack(IManager* manager);
    void SpawnHero(IManager* manager);
    void TakeHeal(IManager* manager);
    void MagicAttackIndicator(bool isOn);
    void ShowClassAura();
    void HideClassAura();
    void ShowCardAura(ParticleColor color);
    void HideCardAuras();
    void AddCard(ParticleColor color);
    void ShowIndependentParticle(IndependentParticles particle, Team team, IManager* manager);
    void ShowClassParticle(const Card& card);
    /// Shrouds every active figure at or below `model`.
    void ShowShadowVoid(Node& model, bool distort) const;
    /// Switches every ready-made effect off, so that the rig's next owner inherits none.
    void HideAll();

    Handle<HeroSkillParticles> SkillParticles;
    Handle<HeroStatusEffectParticles> StatusEffectParticles;
    Handle<HeroBasicParticles> BasicParticles;
    Handle<HeroAttackParticles> AttackParticles;
    Handle<HeroClassSkillParticles> ClassParticles;
    Prefab<MeshEffect> ShadowVoidParticle;
    Handle<Node> TopContainer, BottomContainer, CenterContainer;
    WIRED(SkillParticles, StatusEffectParticles, BasicParticles, AttackParticles, ClassParticles, ShadowVoidParticle,
          TopContainer, BottomContainer, CenterContainer)
    /// The keys of the sounds to pick from.
    std::vector<std::string> TakeHit;
    CONFIGURED(TakeHit)

private:
    void Shake(float stress) const;
};

}  // namespace game
