#pragma once

#include <vector>

#include "engine/render3d/mesh/mesh.h"

namespace engine {

struct Element;

/// The faces of a `<box>`, `<sphere>` or other primitive, around its own origin. Throws `ContentError`.
std::vector<Face> PrimitiveFaces(const Element& shape);

}  // namespace engine
