#pragma once

#include "core/prelude.h"
#include "engine/render3d/view/projection.h"

namespace game {

class HeroParticleManager;

/// The name, health bar and particle rig that a unit borrows for as long as it lives.
class HeroPoolingResources : public Component {
public:
    /// Forgets the last owner's effects, auras, indicator and facing.
    void Reset();
    /// Holds the name and the bar at that height, in the colour of a friend or an enemy.
    void Fit(float height, bool friendly);
    /// What the name and the bar cover on the screen, as the view shows them, when they are not lifted.
    Rect PlateAtRest(const Projection& view) const;
    /// Eases the name and the bar towards that many interface units above their place.
    void LiftPlate(const Projection& view, float lift);
    /// Points the rig's +x at the enemies of that side.
    void FaceEnemyOf(Team team);

    Handle<HeroParticleManager> ParticleManager;
    Handle<Node> HeroCanvas;
    Handle<FillBar> HpBar;
    Handle<Label> HeroName;
    void WireFields(Wirer& wirer);
    Color FriendColor, EnemyColor;
    CONFIGURED(FriendColor, EnemyColor)

private:
    /// Where the plate's foot is drawn when it is held that much above its place.
    Vec2 PlateFoot(const Projection& view, float above) const;

    float _plateHeight = 0;
};

/// Lifts the name and bar of a unit below its node clear of those of the units in front of it and to its left.
class PlateSpacer : public Component {
    void OnFrame() override;
};

}  // namespace game
