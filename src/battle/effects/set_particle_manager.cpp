/*
 * Picks the aura that matches an equipment stat, creates it under the manager's parent, and fits
 * it to the figure there.
 */
#include "battle/effects/set_particle_manager.h"

#include "engine/render3d/figure/figure.h"

namespace game {
namespace {

/// The effects are drawn for a figure of this height.
constexpr float PersonHeight = 1.45f;

}  // namespace

void MeshEffect::UpdateMeshEffect(Node& mesh) {
    GetNode().SetLayerOfTree(mesh.Layer);
    auto* figure = mesh.Find<Figure>();
    if (!figure || !figure->Model()) return;
    // Scales in proportion to height: with a multiplier of 1, a figure 2.9 high gets a scale of 2.
    GetNode().LocalScale = Vec3{StartScaleMultiplier * figure->Height() / PersonHeight};
    // Multiplies into the tint already there, so repeated calls compound, whereas the rim below is
    // simply replaced.
    figure->Tint = figure->Tint * Tint;
    figure->Rim = Rim;
}

void SetParticleManager::Show(EquipStat stat) {
    const std::pair<EquipStat, Prefab<MeshEffect>> auras[]{{EquipStat::Kvasir, Kvasir},
                                                           {EquipStat::Korel, Korel},
                                                           {EquipStat::Vorash, Vorash},
                                                           {EquipStat::Tanath, Tanath},
                                                           {EquipStat::Athosia, Athosia}};
    Node& mesh = *GetNode().Parent();
    for (const auto& [set, aura] : auras) {
        if (set == stat) aura.Instantiate(mesh).UpdateMeshEffect(mesh);
    }
}

}  // namespace game
