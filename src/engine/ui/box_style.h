#pragma once

#include <limits>
#include <optional>

#include "engine/scene/math.h"

namespace engine {

class Attributes;
class DrawList;

enum class Flow { Stack, Row, Column, Grid };
enum class Align { Start, Center, End, Stretch };
enum class Justify { Start, Center, End, Between, Evenly };
/// `Point` puts the box's centre on its offset, counted from the parent's top left corner.
enum class Anchor { None, Fill, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Point };

/// Interface units, a share of the parent's room, or whatever the content needs.
struct Length {
    enum class Unit { Content, Fixed, Share };

    Length() = default;
    Length(float units) : Value(units), Kind(Unit::Fixed) {}
    static Length Percent(float percent);

    bool IsContent() const { return Kind == Unit::Content; }
    bool IsFixed() const { return Kind == Unit::Fixed; }
    float In(float room) const { return Kind == Unit::Share ? Value * room : Value; }
    bool operator==(const Length&) const = default;

    float Value = 0;
    Unit Kind = Unit::Content;
};

/// Room kept along each edge.
struct Edges {
    float Top = 0, Right = 0, Bottom = 0, Left = 0;

    Vec2 Start() const { return {Left, Top}; }
    Vec2 Total() const { return {Left + Right, Top + Bottom}; }
    Rect Inside(const Rect& outer) const;
};

/// How a box takes its place, and how it places its children.
struct BoxStyle {
    void Read(const Attributes& attributes);

    Length Width, Height;
    Vec2 MinSize{0};
    Vec2 MaxSize{std::numeric_limits<float>::max()};
    /// Width over height; 0 for none.
    float Aspect = 0;
    float Grow = 0;
    /// Scales the box and all in it, and the room that it takes.
    float Zoom = 1;
    Edges Margin;
    Anchor AnchoredAt = Anchor::None;
    Length X, Y;
    std::optional<Align> AlignSelf;

    Flow ChildFlow = Flow::Stack;
    Edges Padding;
    Vec2 Gap{0};
    std::optional<Align> AlignChildren;
    Justify JustifyChildren = Justify::Start;
    bool Wraps = false;
    /// A grid's columns; 0 for as many cells as fit.
    int Columns = 0;
    /// A grid's cell; an axis that is 0 follows the room or the content.
    Vec2 Cell{0};
};

/// What a box draws behind its content.
struct Surface {
    /// With a prefix such as "selected", reads `selectedBackground` and so on.
    void Read(const Attributes& attributes, std::string_view prefix = {});
    /// `opacity` is the box's own share of the fades in force.
    /// `hidden` is the part of the rectangle that what is drawn next covers wholly.
    void Paint(DrawList& list, const Rect& rect, float opacity = 1, std::optional<Rect> hidden = {}) const;
    bool IsFilled() const { return Top.A > 0 || Bottom.A > 0; }

    Color Top = Color::Clear;
    Color Bottom = Color::Clear;
    Color Border = Color::Clear;
    float BorderWidth = 1.5f;
    float Radius = 0;
    /// How far the shadow spreads; 0 for none.
    float Shadow = 0;
    Color Glow = Color::Clear;
    /// How far inside the box something opaque with its corners is drawn over it; 0 for nothing.
    float Covered = 0;
};

}  // namespace engine
