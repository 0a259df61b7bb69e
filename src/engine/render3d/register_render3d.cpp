/*
 * Registers the tags of the 3D layer, then joins it to two services: Pictures gets a painter for
 * figures, and presses on the Canvas go on to the Stage.
 */
#include "engine/render/pictures/pictures.h"
#include "engine/render3d/figure/animator.h"
#include "engine/render3d/figure/figure.h"
#include "engine/render3d/figure/portrait.h"
#include "engine/render3d/interface/world_view.h"
#include "engine/render3d/mesh/shape.h"
#include "engine/render3d/particles/particles.h"
#include "engine/render3d/scenery/scenery.h"
#include "engine/render3d/view/camera.h"
#include "engine/render3d/view/collider.h"
#include "engine/render3d/view/stage.h"
#include "engine/render3d/world_renderer.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"

namespace engine {

void RegisterRender3d(Registry& registry) {
    registry.DefineTag<Camera>("Camera");
    registry.DefineTag<Shape>("Shape");
    registry.DefineTag<Figure, Animator>("Figure");
    registry.DefineTag<Particles>("Particles");
    registry.DefineTag<Collider>("Collider");
    registry.DefineTag<Scenery>("Scenery");
    registry.DefineTag<Lighting>("Lighting");
    registry.DefineTag<WorldView>("WorldView");
    registry.DefineTag<WorldAnchor>("WorldAnchor");
    registry.DefineTag<UiParticles, Particles>("UiParticles");

    World::Get<Pictures>().SetFigurePainter(PaintPortrait);
    auto& stage = World::Get<Stage>();
    // The handler holds the stage by reference, so the stage must still exist whenever it runs.
    // Presses over the interface are passed on as well, with the flag, which leaves it to the
    // stage to tell them apart.
    World::Get<Canvas>().AnyDown.Add(
        stage, [&stage](Vec2 point, bool isOverInterface) { stage.Press(point, isOverInterface); });
}

}  // namespace engine
