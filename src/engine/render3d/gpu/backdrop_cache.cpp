#include "engine/render3d/gpu/backdrop_cache.h"

#include <utility>

#include "engine/render3d/gpu/frame_painter.h"
#include "engine/scene/world.h"

namespace engine {

void BackdropCache::Paint(FramePainter& painter, const WorldFrame& frame, const gl::Surface& surface, bool isSmooth) {
    const Look look{
        frame.View.SteadyToClip, frame.FinalAir(), frame.Backdrop, {surface.Width, surface.Height, isSmooth}};
    const int64_t now = World::Current().FrameCount();
    const bool isChanging = now == _lastFrame + 1 && look != _last;
    _last = look;
    _lastFrame = now;
    _isPainted = true;

    if (look != _pictured) {
        if (isChanging) {
            surface.Clear(Color::Black);
            return painter.PaintBackdrop(frame);
        }
        WorldFrame steady{.View = frame.View, .Air = look.Air, .Backdrop = frame.Backdrop};
        steady.View.Jolt = Vec2{0};
        // A smooth picture is only copied from the oversampler, which has the depth.
        using Depth = gl::RenderTarget::Depth;
        if (!_picture || look.SizeAndSmoothness != _pictured.SizeAndSmoothness)
            _picture.emplace(surface.Width, surface.Height, isSmooth ? Depth::None : Depth::Kept);
        const gl::Surface picture = _picture->AsSurface();
        picture.Clear(Color::Black);
        if (isSmooth) {
            const PixelRect whole{0, 0, surface.Width, surface.Height};
            painter.Smoothing().Draw(
                picture, whole, whole, [&](const PixelRect&) { painter.PaintBackdrop(steady); },
                [&](const gl::RenderTarget& band) { painter.PaintTexture(band.ColorTexture(), 1); });
        } else {
            painter.PaintBackdrop(steady);
        }
        _pictured = look;
    }
    // The picture is copied, far cheaper than drawing the scenery. It is drawn as a texture even when still: a software
    // rasteriser copies pixel for pixel on the thread that draws, but fills a texture's pixels on all of its own.
    surface.Bind();
    FramePainter::ClearDepth();
    painter.CopyTexture(_picture->ColorTexture(), frame.View.Jolt);
}

void BackdropCache::EndFrame() {
    if (std::exchange(_isPainted, false)) return;
    _picture.reset();
    // Nor does it hold on to the meshes of the scenery, which may then go.
    _pictured = Look{};
    _last = Look{};
}

}  // namespace engine
