/*
 * Adds the components for units, their pools, the floor and the battle camera to one registry,
 * then passes that registry on for the hero models.
 */
#include "battle/camera/camera_animator.h"
#include "battle/field/floor_block.h"
#include "battle/field/terrain_builder.h"
#include "battle/models/hero_models.h"
#include "battle/units/cain_abel_hero.h"
#include "battle/units/unit_pools.h"
#include "core/registrar.h"
#include "engine/render3d/mesh/shape.h"
#include "engine/render3d/view/collider.h"
#include "ui/heroes/hero_spawner.h"

namespace game {

void RegisterUnits(Registrar& registrar) {
    Registry& components = registrar.Components;
    components.Add<BaseHero, CainAbelHero, HeroSpawner, HeroPoolingResources, PlateSpacer, FloatingNumbers>();
    components.Add<HeroResourcesPool, FloatingNumbersPool, FloatingCardsPool>();
    components
        .Add<FloorBlock, FloorBlockHolder, TerrainBuilder, CameraAnimator, CameraZoomHandler, CameraAccelerometer>();
    // The tag has its name from this string and not from the class, so renaming the class leaves
    // the tag as it is.
    components.DefineTag<OutlinedLabel>("OutlinedLabel");
    RegisterHeroModels(components);
}

}  // namespace game
