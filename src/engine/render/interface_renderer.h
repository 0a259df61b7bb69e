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
    gl::Program _plain;
    gl::Buffer _vertices;
    gl::Buffer _indices{gl::Buffer::Kind::Indices};
    gl::VertexArray _array;
    std::vector<gl::Texture> _pages;
    /// Clearing a whole page is a fifth of the time to the first frame. So the texture holds only the page's top rows
    /// until something lies beyond them, and what it was given is kept until then.
    int _pageRows = Atlas::pageSide / 4;
    std::vector<Atlas::Upload> _earlyUploads;
    uint64_t _uploadedRevision = 0;
};

}  // namespace engine
