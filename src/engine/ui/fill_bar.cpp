/*
 * Draws a bar filled from one side in proportion to a value from 0 to 1. The setters ask for a
 * repaint only on a real change, and `Paint` works out the filled rectangle inside the border.
 */
#include "engine/ui/fill_bar.h"

#include "engine/content/element.h"
#include "engine/render/draw_list.h"

namespace engine {

void FillBar::Configure(const Attributes& attributes) {
    Box::Configure(attributes);
    _color = attributes.GetColor("color");
    _from = attributes.Choice("from", {"left", "right", "top", "bottom"}, _from);
    SetFill(attributes.Float("value"));
}

void FillBar::SetFill(float fill) {
    // Comparisons with NaN are false, so it ends up as 0 here; `std::clamp` would let it through.
    fill = fill > 0 ? std::min(fill, 1.0f) : 0;
    if (fill != std::exchange(_fill, fill)) Repaint();
}

void FillBar::SetColor(Color color) {
    if (color != std::exchange(_color, color)) Repaint();
}

void FillBar::Paint(DrawList& list, const Rect& rect) {
    if (_fill <= 0) return;
    const float frame = GetSurface().Border.A > 0 ? GetSurface().BorderWidth : 0;
    const Rect room = rect.Grown(-frame);
    const int axis = _from == Side::Left || _from == Side::Right ? 0 : 1;
    Vec2 size = room.Size();
    size[axis] *= _fill;
    // From the right or bottom the fill starts after the empty part: a quarter of 200 units is 50
    // wide and starts at 150.
    const Vec2 origin = room.Origin() + (_from == Side::Right || _from == Side::Bottom ? room.Size() - size : Vec2{0});
    // A sliver keeps inside the rounded end of the bar.
    Rect fill{origin.x, origin.y, size.x, size.y};
    const float radius = std::clamp(GetSurface().Radius - frame, 0.0f, std::min(room.Width, room.Height) / 2);
    // With a radius of 10, a fill 4 wide is drawn in by (10 - 2) * 0.7 = 5.6 at top and bottom.
    // From a width of 20 on, nothing is taken off.
    const float tuck = std::max(0.0f, radius - size[axis] / 2) * 0.7f;
    fill = (axis == 0 ? Edges{.Top = tuck, .Bottom = tuck} : Edges{.Right = tuck, .Left = tuck}).Inside(fill);
    const Color light = Lerp(_color, Color::White.WithAlpha(_color.A), 0.15f);
    list.AddRect(fill, {.Fill = light, .Fill2 = _color * Color{0.88f, 0.88f, 0.88f}, .Radius = radius});
}

}  // namespace engine
