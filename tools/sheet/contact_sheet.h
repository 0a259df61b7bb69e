#pragma once

#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render3d/view/projection.h"

namespace sheet {

/// Captioned pictures of the world, gathered into a grid.
class ContactSheet {
public:
    ContactSheet(glm::ivec2 cell, int columns) : _cell(cell), _columns(columns) {}

    /// Adds the world as it stands.
    void Shoot(std::string caption, engine::Vec3 eye, engine::Vec3 target, float fieldOfView);
    void Add(std::string caption, engine::Bitmap picture);
    glm::ivec2 Cell() const { return _cell; }

    /// Throws if the sheet is empty or cannot be written.
    void Save(const std::string& file) const;

private:
    glm::ivec2 _cell;
    int _columns;
    std::vector<std::pair<std::string, engine::Bitmap>> _pictures;
};

}  // namespace sheet
