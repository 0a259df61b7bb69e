/*
 * Turns what happens to a unit in battle into effects, sounds and camera shake. Most calls pass a
 * fixed effect name to one of the rig's particle holders, which finds or creates the effect's node
 * and plays it. The manager is passed along only to reach the battle sounds.
 */
#include "battle/effects/hero_particle_manager.h"

#include "battle/effects/particle_holders.h"
#include "battle/effects/set_particle_manager.h"
#include "engine/render3d/figure/figure.h"
#include "engine/render3d/view/camera.h"
#include "model/values/strong_random.h"

namespace game {
namespace {

constexpr int32_t RueId = 59;

}  // namespace

// Does nothing without a main camera, or while the rig or a node above it is switched off.
void HeroParticleManager::Shake(float stress) const {
    if (Camera* camera = Camera::Main(); camera && IsActiveInHierarchy()) camera->Shake(stress);
}

void HeroParticleManager::TakeAttack(std::optional<AttackType> attackType, IManager* manager) {
    // The shake and the hit sound do not depend on the attack type; without one, only the mark is
    // left out.
    AttackTrauma();
    AttackParticles->TakeAttack(attackType, manager);
    if (TakeHit.empty()) return;
    PlayBattleSound(manager, TakeHit[StrongRandom::Next(0, static_cast<int32_t>(TakeHit.size()))], "TakeHitSfx");
}

void HeroParticleManager::DoAttack(int32_t heroId, IManager* manager) {
    if (heroId == RueId) AttackParticles->PlayWithSound("RueAttackKnockback", manager);
}

void HeroParticleManager::CainAbelSwap(IManager* manager) {
    AttackParticles->PlayWithSound("CainAbelSwap", manager);
}

void HeroParticleManager::ShowShield(IManager* manager) {
    BasicParticles->PlayWithSound("Shield", manager);
}

void HeroParticleManager::PushBack(IManager* manager) {
    PlayBattleSound(manager, "PushbackSfx");
}

void HeroParticleManager::SpawnHero(IManager* manager) {
    // Effect and sound are played apart because their names do not pair: PlayWithSound would look
    // for "SpawnAuraSfx".
    BasicParticles->Play("SpawnAura");
    PlayBattleSound(manager, "SpawnSfx");
}

void HeroParticleManager::TakeHeal(IManager* manager) {
    BasicParticles->PlayWithSound("Heal", manager);
}

void HeroParticleManager::MagicAttackIndicator(bool isOn) {
    if (isOn) {
        BasicParticles->Play("MagicAttackIndicator");
    } else {
        BasicParticles->Hide("MagicAttackIndicator");
    }
}

void HeroParticleManager::ShowClassAura() {
    BasicParticles->Play("ClassCardActivatedAura");
}

void HeroParticleManager::HideClassAura() {
    BasicParticles->Hide("ClassCardActivatedAura");
}

void HeroParticleManager::ShowCardAura(ParticleColor color) {
    BasicParticles->ShowCardAura(color);
}

void HeroParticleManager::HideCardAuras() {
    BasicParticles->HideCardAuras();
}

void HeroParticleManager::AddCard(ParticleColor color) {
    BasicParticles->AddCard(color);
}

void HeroParticleManager::ShowIndependentParticle(IndependentParticles particle, Team, IManager* manager) {
    StatusEffectParticles->ShowStatusEffect(particle, manager);
}

void HeroParticleManager::ShowClassParticle(const Card& card) {
    ClassParticles->Show(card);
}

void HeroParticleManager::ShowShadowVoid(Node& model, bool distort) const {
    for (Figure* figure : model.FindAll<Figure>()) {
        MeshEffect& shroud = ShadowVoidParticle.Instantiate(figure->GetNode());
        // The distortion child is optional; a shroud without one is used as it is.
        if (Node* distortion = shroud.GetNode().FindNamed("Distortion")) distortion->SetActive(distort);
        shroud.StartScaleMultiplier = 1.5f;
        shroud.UpdateMeshEffect(figure->GetNode());
    }
}

void HeroParticleManager::HideAll() {
    // Inactive holders are searched too, since an effect left on in one would show again once the
    // holder is switched on.
    for (ParticleHolder* holder : GetNode().FindAll<ParticleHolder>(Search::IncludeInactive)) holder->HideAll();
}

}  // namespace game
