/*
 * Adds a rigid mesh to the frame, built from its node's source element, with a shadow if one is
 * set.
 */
#include "engine/render3d/mesh/shape.h"

#include "engine/render3d/figure/figure_model.h"
#include "engine/render3d/view/world_frame.h"

namespace engine {

void Shape::Configure(const Attributes& attributes) {
    Drawable::Configure(attributes);
    _shadowRadius = attributes.Float("shadow");
}

void Shape::Submit(WorldFrame& frame) {
    const Node& node = GetNode();
    if (!node.Source()) return;
    // Fetched on first use and then kept, so a later change of source has no effect.
    if (!_mesh) _mesh = World::Get<ModelLibrary>().MeshOf(*node.Source());
    const Mat4 toWorld = node.WorldMatrix();
    frame.Add({_mesh, {toWorld, Tint, Overlay}});
    if (_shadowRadius > 0) frame.AddShadow(Vec3{toWorld[3]}, _shadowRadius * glm::length(Vec3{toWorld[0]}), Tint.A);
}

}  // namespace engine
