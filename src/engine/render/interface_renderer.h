#pragma once

#include <cstdint>
#include <vector>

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
    uint64_t _uploadedRevision = 0;
};

}  // namespace engine
