#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/gl/gl.h"
#include "engine/render3d/view/world_frame.h"

namespace engine {

/// Draws what takes no light: the sky, sprites, and whatever is laid over the whole view.
class FlatPass {
public:
    FlatPass();

    /// Behind everything else.
    void DrawSky(const Projection& view, const Atmosphere& air);
    void DrawSprites(const Projection& view, std::span<const SpriteDraw> sprites);
    /// Covers only the edges of the view, which is what keeps it cheap.
    void DrawVignette();
    /// `shift` slides it, in clip space; its edges stretch to fill the gap.
    void DrawTexture(const gl::Texture& texture, float opacity, Vec2 shift);
    /// Its depth along with its colours.
    void DrawLayer(const gl::RenderTarget& layer);

private:
    struct Vertex {
        Vec4 Clip;
        /// Premultiplied.
        Vec4 Color;
        Vec2 TexturePoint{0};
    };

    /// A grid over the view, from the colour at each point of clip space. Cells that are wholly clear are left out.
    void DrawGradient(glm::ivec2 cells, const std::function<Vec4(Vec2)>& colorAt);
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void AddCover(float opacity, Vec2 shift);
    void Flush(const gl::Program& program);

    gl::Program _plain;
    gl::Program _textured;
    gl::Program _layered;
    gl::Buffer _buffer;
    /// Two triangles for each quad, for as many quads as were ever drawn at once.
    gl::Buffer _corners{gl::Buffer::Kind::Indices};
    size_t _indexedQuads = 0;
    gl::VertexArray _array;
    gl::Texture _sheet;
    std::vector<bool> _isInSheet;
    std::vector<Vertex> _vertices;
};

}  // namespace engine
