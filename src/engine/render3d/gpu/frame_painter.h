#pragma once

#include "engine/render3d/gpu/flat_pass.h"
#include "engine/render3d/gpu/mesh_pass.h"
#include "engine/render3d/gpu/oversampler.h"

namespace engine {

/// Turns a `WorldFrame` into GL calls, on whatever surface, viewport and scissor are set.
class FramePainter {
public:
    FramePainter();

    /// The three steps below, in order. The depth buffer must be clear.
    void Paint(const WorldFrame& frame);
    /// Leaves the depth buffer clear again.
    void PaintBackdrop(const WorldFrame& frame);
    void PaintSolids(const WorldFrame& frame);
    void PaintTranslucent(const WorldFrame& frame);

    /// Replaces what the viewport shows; `shift` is in clip space.
    void CopyTexture(const gl::Texture& texture, Vec2 shift = Vec2{0});
    /// Both lay a premultiplied picture over the viewport; a layer brings its depth with it.
    void PaintTexture(const gl::Texture& texture, float opacity);
    void PaintLayer(const gl::RenderTarget& layer);
    void PaintVignette();
    /// Clears the depth inside the scissor.
    static void ClearDepth();

    Oversampler& Smoothing() { return _oversampler; }
    /// Frees what it holds for meshes that have gone, even when the frame drew no world.
    void EndFrame() { _meshes.Prune(); }

private:
    MeshPass _meshes;
    FlatPass _flat;
    Oversampler _oversampler;
};

}  // namespace engine
