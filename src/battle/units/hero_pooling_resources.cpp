#include "battle/units/hero_pooling_resources.h"

#include "battle/effects/hero_particle_manager.h"

namespace game {

void HeroPoolingResources::WireFields(Wirer& wirer) {
    WIRE(ParticleManager, HeroCanvas, HpBar, HeroName);
}

void HeroPoolingResources::Reset() {
    HeroParticleManager& rig = *ParticleManager;
    rig.HideAll();
    for (const auto& container : {rig.BottomContainer, rig.CenterContainer, rig.TopContainer})
        container->DestroyChildren();
    FaceEnemyOf(Team::Left);
}

void HeroPoolingResources::Fit(float height, bool friendly) {
    HeroCanvas->LocalPosition.y = height;
    HpBar->SetColor(friendly ? FriendColor : EnemyColor);
}

void HeroPoolingResources::FaceEnemyOf(Team team) {
    ParticleManager->GetNode().LocalRotation = FromEuler({0, team == Team::Left ? 0 : 180, 0});
}

}  // namespace game
