#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/gl/gl.h"
#include "engine/scene/world.h"

namespace engine {

class DrawList;

/// Draws draw lists. It makes GL objects, so ask for it only while drawing.
class InterfaceRenderer : public Service {
public:
    InterfaceRenderer();

    void Draw(const DrawList& list, const gl::Surface& target);

private:
    void UploadAtlas();
    void SetState(const gl::Surface& target) const;

    gl::Program _shapes;
    /// Draws flat areas far faster, but the software rasteriser builds each program's code at its first draw, which
    /// costs as much as painting the whole first frame. So the first frame draws flat areas with the shapes program,
    /// which gives them the same pixels, and this one takes over from the second.
    gl::Program _plain;
    bool _isPlainInUse = false;
    gl::Buffer _vertices;
    gl::Buffer _indices{gl::Buffer::Kind::Indices};
    gl::VertexArray _array;
    std::vector<gl::Texture> _pages;
    /// Clearing a whole page is a fifth of the time to the first frame, and a full page is memory that a screen seldom
    /// needs. So the textures hold only the pages' top rows, an eighth of a page more whenever something lies beyond
    /// them (doubling would let a screen that needs a little over half a page hold a whole one), and start small again
    /// when the atlas starts afresh. They start with half a step, which holds what the start screen shows.
    static constexpr int startingRows = Atlas::rowStep / 2;
    int _pageRows = startingRows;
    int _atlasGeneration = 0;
    uint64_t _uploadedRevision = 0;
};

}  // namespace engine
