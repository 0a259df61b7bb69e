#pragma once

#include <optional>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/mesh2d.h"

namespace engine {

/// From interface units to pixels.
struct Transform2d {
    glm::mat2 Axes{1};
    Vec2 Origin{0};

    Vec2 operator()(Vec2 point) const { return Axes * point + Origin; }
    Rect BoundsOf(const Rect& rect) const;
    /// Pixels to a unit, on average.
    float Scale() const;
    /// Neither turned, mirrored nor stretched, so that things can sit on whole pixels.
    bool IsUpright() const;
};

/// A rounded rectangle with everything that can be painted on it, in interface units.
struct Shape2d {
    Rect Bounds;
    float Radius = 0;
    /// The width of the edge's fade, where that is more than a pixel.
    float Softness = 0;
    Color Fill = Color::Clear;
    /// The fill at the far end of `Axis`.
    std::optional<Color> FillEnd;
    int Axis = 1;
    float BorderWidth = 0;
    /// Over the fill, in the border.
    Color Border = Color::Clear;
    /// Shows through the texture.
    Color Ground = Color::Clear;
    /// The fill multiplies this part of the atlas, stretched over `TextureBounds`.
    Atlas::Region Texture{Mesh2d::anyPage, Atlas::white};
    std::optional<Rect> TextureBounds;
    /// A texture that has an outline of its own needs no mask.
    bool IsMasked = true;
    /// What is drawn next hides this part, so it may be left out.
    std::optional<Rect> Covered;
};

/// Turns shapes into a mesh under the state of a draw list.
class DrawBuilder {
public:
    struct State {
        Transform2d ToPixels;
        Cutter Cut;
        Color Tint = Color::White;
        bool IsGrey = false;
        bool IsAdditive = false;
    };

    void Reset(Vec2 pixelSize, float pixelsPerUnit);
    void Push() { _saved.push_back(Now); }
    void Pop();
    /// Applies `axes` about the pivot before the present transform.
    void Transform(const glm::mat2& axes, Vec2 pivot);

    /// How much larger than usual things are drawn at present.
    float Zoom() const { return Now.ToPixels.Scale() / _pixelsPerUnit; }
    bool IsVisible(const Rect& rect) const;
    /// Both move things onto whole pixels, if the transform is upright.
    Vec2 Snap(Vec2 point) const;
    Rect Snap(const Rect& rect) const;

    void Add(const Shape2d& shape);
    /// Whether the shape's flat middle is large enough to be drawn with the plain colour by itself.
    bool HasPlainMiddle(const Shape2d& shape) const;

    State Now;
    Mesh2d Mesh;
    int AtlasGeneration = -1;

private:
    bool HidesAll(const Shape2d& shape) const;
    float MarginOf(const Shape2d& shape) const;
    std::optional<Rect> FlatMiddle(const Shape2d& shape, float margin) const;
    void AddPiece(const Shape2d& shape, const Rect& piece, int page);
    Vec4 Premultiplied(Color color) const;

    std::vector<State> _saved;
    float _pixelsPerUnit = 1;
    Rect _surface;
};

}  // namespace engine
