#pragma once

#include "engine/render/bitmap.h"

namespace engine {

struct Element;

/// Draws the figure of a `<Picture figure="...">` on transparency. Needs a GL context; throws `ContentError`.
Bitmap PaintPortrait(const Element& picture, int width, int height);

}  // namespace engine
