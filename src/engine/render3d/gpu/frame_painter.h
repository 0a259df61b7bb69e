#pragma once

#include <list>

#include "engine/render3d/gpu/flat_pass.h"
#include "engine/render3d/gpu/mesh_pass.h"

namespace engine {

/// Turns a `WorldFrame` into GL calls, on whatever surface, viewport and scissor are set.
class FramePainter {
public:
    /// It reorders the frame's meshes. The depth buffer must be clear.
    void Paint(WorldFrame& frame);
    void PaintVignette();
    /// Lays a premultiplied texture over the viewport.
    void PaintTexture(const gl::Texture& texture, float opacity);
    /// Clears the depth inside the scissor.
    static void ClearDepth();

    /// A target of that size, kept for the next frames.
    const gl::RenderTarget& Scratch(int width, int height);

private:
    MeshPass _meshes;
    FlatPass _flat;
    /// The last used first.
    std::list<gl::RenderTarget> _scratches;
};

}  // namespace engine
