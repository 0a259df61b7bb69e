#include "engine/render3d/gpu/backdrop_cache.h"

#include "engine/render3d/gpu/frame_painter.h"
#include "engine/scene/world.h"

namespace engine {

void BackdropCache::Paint(FramePainter& painter, const WorldFrame& frame, const gl::Surface& surface,
                          int oversampling) {
    const Look look{
        frame.View.SteadyToClip, frame.FinalAir(), frame.Backdrop, {surface.Width, surface.Height, oversampling}};
    const int64_t now = World::Current().FrameCount();
    const bool isChanging = now == _lastFrame + 1 && look != _last;
    _last = look;
    _lastFrame = now;

    if (look != _pictured) {
        if (isChanging) {
            surface.Clear(Color::Black);
            return painter.PaintBackdrop(frame);
        }
        WorldFrame steady{.View = frame.View, .Air = look.Air, .Backdrop = frame.Backdrop};
        steady.View.Jolt = Vec2{0};
        const gl::RenderTarget& enlarged = painter.Scratch(surface.Width * oversampling, surface.Height * oversampling);
        enlarged.AsSurface().Clear(Color::Black);
        painter.PaintBackdrop(steady);
        if (!_picture || !_picture->HasSize(surface.Width, surface.Height))
            _picture.emplace(surface.Width, surface.Height);
        _picture->AsSurface().Bind();
        painter.CopyTexture(enlarged.ColorTexture());
        _pictured = look;
    }
    surface.Bind();
    FramePainter::ClearDepth();
    painter.CopyTexture(_picture->ColorTexture(), frame.View.Jolt);
}

}  // namespace engine
