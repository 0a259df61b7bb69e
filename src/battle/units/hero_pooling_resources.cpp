/*
 * Holds a name and health bar over each unit and keeps these plates from covering one another on
 * the screen. Every frame `PlateSpacer` asks each unit where its plate would rest, moves
 * overlapping ones up in screen space, and gives the difference to `LiftPlate`, which turns it
 * into a height in the world. Rest places come from `_plateHeight` and not from the plate's
 * present height, so one frame's lift does not feed into the next.
 */
#include "battle/units/hero_pooling_resources.h"

#include "battle/effects/hero_particle_manager.h"
#include "engine/render3d/view/camera.h"

namespace game {
namespace {

constexpr float LiftPerSecond = 2;
/// The label's blank line spacing, which another plate may share.
constexpr float BlankAboveName = 3;

}  // namespace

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
    HeroCanvas->LocalPosition.y = _plateHeight = height;
    HpBar->SetColor(friendly ? FriendColor : EnemyColor);
}

Vec2 HeroPoolingResources::PlateFoot(const Projection& view, float above) const {
    // A point that the projection cannot place on the screen counts as 0, 0.
    return view.ToScreen(GetNode().Position() + Vec3{0, _plateHeight + above, 0}).value_or(Vec2{0});
}

Rect HeroPoolingResources::PlateAtRest(const Projection& view) const {
    const Vec2 name = HeroName->Size(), bar = HpBar->Size(), foot = PlateFoot(view, 0);
    const float width = std::max(name.x, bar.x);
    // Screen y grows downwards. With the foot at 300, a canvas 40 high, a name of 20 and a bar of
    // 10, the plate runs from 263 to 290.
    const float top = foot.y - HeroCanvas->Get<Box>().Size().y + BlankAboveName;
    return {foot.x - width / 2, top, width, name.y + bar.y - BlankAboveName};
}

void HeroPoolingResources::LiftPlate(const Projection& view, float lift) {
    // How much of the screen one world unit of height covers at this unit. At 50, a lift of 20
    // becomes 0.4 world units, which takes 0.2 seconds to reach. The floor of 1 keeps the division
    // below from using zero or a negative number.
    const float unitOnScreen = std::max(PlateFoot(view, 0).y - PlateFoot(view, 1).y, 1.0f);
    Vec3& place = HeroCanvas->LocalPosition;
    place = MoveTowards(place, {0, _plateHeight + lift / unitOnScreen, 0}, LiftPerSecond * DeltaTime());
}

void HeroPoolingResources::FaceEnemyOf(Team team) {
    ParticleManager->GetNode().LocalRotation = FromEuler({0, team == Team::Left ? 0 : 180, 0});
}

void PlateSpacer::OnFrame() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // The same for every unit, and far from free to work out.
    const Projection view = camera->GetProjection();
    auto units = GetNode().FindAll<HeroPoolingResources>();
    // Greatest z comes first, and smallest x among equals. Units early in this order keep their
    // place, and later ones give way to them.
    std::ranges::sort(units, {}, [](const HeroPoolingResources* unit) {
        const Vec3 position = unit->GetNode().Position();
        return std::pair{-position.z, position.x};
    });

    // Kept from the lowest upwards, so that one pass clears them all.
    std::vector<Rect> placed;
    for (HeroPoolingResources* unit : units) {
        const Rect atRest = unit->PlateAtRest(view);
        Rect plate = atRest;
        for (const Rect& other : placed) {
            // The plate's lower edge goes to the other's top edge. A plate at 100 with a height of
            // 20 that meets one at 90 moves to 70, a lift of 30.
            if (!plate.Intersection(other).IsEmpty()) plate.Y = other.Y - plate.Height;
        }
        unit->LiftPlate(view, atRest.Y - plate.Y);
        placed.insert(std::ranges::upper_bound(placed, plate.Y, std::greater{}, &Rect::Y), plate);
    }
}

}  // namespace game
