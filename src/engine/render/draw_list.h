#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/scene/math.h"

namespace engine {

class DrawBuilder;
class TextLayout;
struct Picture;
struct Mesh2d;

namespace gl {
struct Surface;
}

enum class Gradient { Vertical, Horizontal, Radial };

/// The look of a rectangle: shadow, fill and border, each drawn only if it shows.
struct RectStyle {
    Color Fill = Color::Clear;
    /// Makes the fill a gradient that ends in this colour: at the bottom, the right or the edge.
    std::optional<Color> Fill2;
    Gradient Direction = Gradient::Vertical;
    /// Half the shorter side at most, which makes a pill or a disc.
    float Radius = 0;
    /// Inside the rectangle.
    float BorderWidth = 0;
    Color BorderColor = Color::Clear;
    /// A bright shadow with no offset is a glow.
    Color ShadowColor = Color::Clear;
    float ShadowBlur = 0;
    Vec2 ShadowOffset{0};
    /// Something opaque with the same corners is drawn over the rectangle this far inside its edges, so the shadow
    /// leaves out what that hides.
    std::optional<float> CoveredWithin;
    /// What is drawn over the rectangle afterwards hides this part wholly, in the same units, so the fill leaves it
    /// out.
    std::optional<Rect> Hidden;

    bool operator==(const RectStyle&) const = default;
};

/// The upright part of a rectangle with round corners that its fill covers wholly, but for the smoothing of its edges.
Rect WithinCorners(const Rect& rect, float radius);

/// How a picture is put into its box.
struct PictureStyle {
    Color Tint = Color::White;
    float Radius = 0;
};

/// The colours of a text. A colour set by markup replaces `Fill` but takes its opacity.
struct TextPaint {
    Color Fill = Color::White;
    Color OutlineColor = Color::Black;
    float OutlineWidth = 0;
};

/// Where a custom drawing goes. Rectangles are pixels from the surface's top left.
struct CustomArea {
    const gl::Surface& Target;
    PixelRect Bounds;
    /// The part of the bounds that shows. The scissor test is already set to it.
    PixelRect Visible;
    float Opacity = 1;
};

/// A frame's interface, in drawing order and interface units, batched into a few draw calls.
///
/// Fill it only for a frame that is drawn: adding text or a picture rasterises what the atlas lacks. A list may be kept
/// and drawn again for as long as it is not stale.
class DrawList {
public:
    DrawList();
    ~DrawList();

    /// Empties the list, for a surface of that many pixels.
    void Reset(Vec2 pixelSize, float pixelsPerUnit);
    /// Whether it must be filled anew: it never was, or the atlas has since been cleared.
    bool IsStale() const;

    /// `Pop` undoes the changes of state since the matching `Push`. Each change adds to those in force.
    void Push();
    void Pop();
    /// Under a rotation, it clips to the upright bounds.
    void Clip(const Rect& rect);
    void Fade(float opacity);
    void Tint(Color color);
    void Greyscale();
    /// Colours add to what lies behind, as light does.
    void Additive();
    void Translate(Vec2 offset);
    /// A negative factor mirrors.
    void Scale(Vec2 factor, Vec2 pivot);
    /// Clockwise.
    void Rotate(float degrees, Vec2 pivot);
    /// A radial fill: keeps that fraction of a turn about the centre, from twelve o'clock. It replaces an earlier one.
    void Sweep(Vec2 center, float fraction, bool isClockwise = true);

    /// Whether anything of the rectangle can show under the present state.
    bool IsVisible(const Rect& rect) const;
    /// Of all the fades in force.
    float Opacity() const;

    void AddRect(const Rect& rect, const RectStyle& style);
    /// A backdrop fills the box; an icon or a file keeps its shape and is centred.
    void AddPicture(const Rect& rect, const Picture& picture, const PictureStyle& style = {});
    /// `origin` is the block's top left.
    void AddText(Vec2 origin, const TextLayout& text, const TextPaint& paint = {});
    /// With round ends.
    void AddLine(Vec2 from, Vec2 to, float width, Color color);
    /// A soft spot that fades from the colour in the middle to nothing at the box's edge.
    void AddGlow(const Rect& rect, Color color);
    /// Calls back at this place in the order, each time the list is drawn. The callback may change any GL state.
    void AddCustom(const Rect& rect, std::function<void(const CustomArea&)> draw);

    /// For the renderer.
    const Mesh2d& Geometry() const;

private:
    std::unique_ptr<DrawBuilder> _builder;
};

}  // namespace engine
