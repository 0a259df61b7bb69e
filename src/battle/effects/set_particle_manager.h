#pragma once

#include "core/prelude.h"

namespace game {

/// An effect that clothes a figure: it takes the figure's size, and tints and outlines it.
class MeshEffect : public Component {
public:
    /// Does nothing to a node that has no figure.
    void UpdateMeshEffect(Node& mesh);

    Color Tint = Color::White;
    Color Rim = Color::Clear;
    float StartScaleMultiplier = 1;
    CONFIGURED(Tint, Rim)
};

/// Shows the aura of a special equipment set on the figure that is its parent. Its layout is `SetBonusAura`.
class SetParticleManager : public Component {
public:
    /// Does nothing for a stat that is no special set.
    void Show(EquipStat stat);

    Prefab<MeshEffect> Kvasir, Korel, Vorash, Tanath, Athosia;
    WIRED(Kvasir, Korel, Vorash, Tanath, Athosia)
};

}  // namespace game
