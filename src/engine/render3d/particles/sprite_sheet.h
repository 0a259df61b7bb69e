#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/scene/world.h"

namespace engine {

/// Numbers the white pictures that particles are made of: some built-in shapes, then the icons that effects name.
class SpriteSheet : public Service {
public:
    static constexpr int Glow = 0;
    static constexpr int Shadow = 1;
    static constexpr int CellPixels = 96;
    static constexpr int Columns = 12;

    /// Both throw `ContentError`.
    static int BuiltIn(std::string_view name);
    int Icon(const std::string& name);

    Bitmap Paint(int sprite) const;

private:
    std::vector<std::string> _icons;
};

}  // namespace engine
