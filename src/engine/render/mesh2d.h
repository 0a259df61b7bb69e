#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

/// One shader draws every shape: a rounded rectangle, found by its distance from each pixel, that masks the atlas.
struct Vertex2d {
    /// Pixels of the surface, then the place on the atlas page from 0 to 1.
    Vec4 PositionAndUv{0};
    /// Pixels from the rectangle's centre, then its half size less the corners' radius.
    Vec4 OffsetAndCore{0};
    /// The radius, the border's width, one over the edge's softness, and 1 for greyscale.
    Vec4 Shape{0};
    /// Premultiplied, like the next. It multiplies the atlas.
    Vec4 Fill{0};
    /// Shows in the border, and wherever the atlas is transparent.
    Vec4 Rim{0};
};

/// Where polygons are cut off, in pixels.
struct Cutter {
    /// The clockwise turn from one direction to the other, about a point.
    struct Wedge {
        Vec2 Center{0};
        Vec2 From{0};
        Vec2 To{0};
        bool IsOverHalf = false;
    };

    Rect Clip;
    std::optional<Wedge> Sweep;
};

/// A draw list's triangles. They are clipped as they are added, so that clipping never costs a draw call.
struct Mesh2d {
    /// The page of triangles that show nothing but their fill colour, which is far cheaper on a software rasteriser.
    static constexpr int plain = -1;
    /// The page of triangles that use only what is on every page.
    static constexpr int anyPage = -2;

    struct Custom {
        std::function<void(const CustomArea&)> Draw;
        PixelRect Bounds;
        PixelRect Visible;
        float Opacity = 1;
    };

    /// One draw call, or one custom drawing.
    struct Batch {
        int Page = anyPage;
        size_t FirstIndex = 0;
        size_t IndexCount = 0;
        std::optional<Custom> Drawing;
    };

    /// Whether drawing it again must give the same pixels, whatever lies behind.
    bool IsStill() const;

    void Clear();
    void AddQuad(std::span<const Vertex2d, 4> corners, int page, const Cutter& cutter);

    std::vector<Vertex2d> Vertices;
    std::vector<uint32_t> Indices;
    std::vector<Batch> Batches;
    /// Differs after every change, among all meshes.
    uint64_t Revision = 0;
    /// Whether it hides all that was on the surface before.
    bool IsOpaque = false;

private:
    void AddPolygon(std::span<const Vertex2d> corners, int page);
    Batch& BatchFor(int page);
};

}  // namespace engine
