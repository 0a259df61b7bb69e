#pragma once

#include <string_view>

#include "engine/render3d/mesh/mesh.h"
#include "engine/render3d/mesh/palette.h"

namespace engine {

class Skeleton;

/// Adds the shapes, groups and parts that content describes to a mesh. Throws `ContentError`.
class ShapeReader {
public:
    /// Without a skeleton, `bone` attributes are ignored.
    ShapeReader(Mesh& mesh, Palette palette, const Skeleton* skeleton = nullptr);

    /// A primitive, a `<group>` or a `<use>`.
    void Add(const Element& shape);
    /// Every child that is one of those.
    void AddChildren(const Element& holder);

    static bool IsShape(const Element& element);

private:
    /// What a shape inherits from the groups around it.
    struct Context {
        const Palette* Colors = nullptr;
        Mat4 Frame{1};
        Color Paint;
        float Glow = 0;
        float Vary = 0;
        int Bone = 0;
        bool IsMirrored = false;
        int Depth = 0;
    };

    void AddCopies(const Element& shape, Context context);
    void AddPlaced(const Element& shape, Context context);
    void AddUse(const Element& use, Context context);
    void AddPrimitive(const Element& shape, const Context& context);
    void MoveToBone(std::string_view name, Context& context) const;

    Mesh& _mesh;
    Palette _palette;
    const Skeleton* _skeleton;
};

}  // namespace engine
