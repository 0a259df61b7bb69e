#pragma once

#include <optional>

#include "engine/render/gl/gl.h"
#include "engine/render3d/view/world_frame.h"

namespace engine {

class FramePainter;

/// Keeps a picture of the scenery for as long as the camera stands still, which is nearly always.
class BackdropCache {
public:
    /// Binds the surface and fills it with the frame's backdrop. A smooth picture is oversampled.
    void Paint(FramePainter& painter, const WorldFrame& frame, const gl::Surface& surface, bool isSmooth);
    /// Lets the picture go after a frame that did not show it; the next paint draws it afresh.
    void EndFrame();

private:
    /// All that the picture depends on.
    struct Look {
        Mat4 ToClip{1};
        Atmosphere Air;
        std::vector<MeshDraw> Draws;
        glm::ivec3 SizeAndSmoothness{0};

        bool operator==(const Look&) const = default;
    };

    std::optional<gl::RenderTarget> _picture;
    Look _pictured;
    Look _last;
    int64_t _lastFrame = -1;
    bool _isPainted = false;
};

}  // namespace engine
