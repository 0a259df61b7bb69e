#pragma once

#include "core/prelude.h"

namespace game {

class HeroParticleManager;

/// The name, health bar and particle rig that a unit borrows for as long as it lives.
class HeroPoolingResources : public Component {
public:
    /// Forgets the last owner's effects, auras, indicator and facing.
    void Reset();
    /// Holds the name and the bar at that height, in the colour of a friend or an enemy.
    void Fit(float height, bool friendly);
    /// Points the rig's +x at the enemies of that side.
    void FaceEnemyOf(Team team);

    Handle<HeroParticleManager> ParticleManager;
    Handle<Node> HeroCanvas;
    Handle<FillBar> HpBar;
    Handle<Label> HeroName;
    void WireFields(Wirer& wirer);
    Color FriendColor, EnemyColor;
    CONFIGURED(FriendColor, EnemyColor)
};

}  // namespace game
