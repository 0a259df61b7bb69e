/*
 * Shows a picture or an icon, tinted and optionally swept, within the box's padding and border.
 * Both setters look the name up and end in `Show`, which keeps the key beside the result so that
 * `Fault` can report a failed lookup. `Paint` and `OpaquePart` share `PictureRoom`, so the area
 * reported as covered matches the one drawn.
 */
#include "engine/ui/image.h"

#include <fmt/format.h>

#include "engine/content/element.h"
#include "engine/render/draw_list.h"
#include "engine/render/pictures/pictures.h"

namespace engine {

void Image::Configure(const Attributes& attributes) {
    Box::Configure(attributes);
    _color = attributes.GetColor("color");
    if (const std::string* name = attributes.Find("icon")) SetIcon(*name);
    // Read last, so a picture wins over an icon when both are given.
    if (const std::string* key = attributes.Find("picture")) SetPicture(*key);
}

void Image::SetPicture(std::string key) {
    // An empty key clears the picture without a lookup, and does not count as a fault.
    const Picture* picture = key.empty() ? nullptr : World::Get<Pictures>().Get(key);
    Show(std::move(key), picture);
}

void Image::SetIcon(std::string name) {
    const Picture* picture = name.empty() ? nullptr : World::Get<Pictures>().Icon(name);
    Show(std::move(name), picture);
}

void Image::Show(std::string key, const Picture* picture) {
    _key = std::move(key);
    if (picture != std::exchange(_picture, picture)) Repaint();
}

void Image::SetColor(Color color) {
    if (color != std::exchange(_color, color)) Repaint();
}

void Image::SetSweep(float fraction) {
    if (fraction != std::exchange(_sweep, fraction)) Repaint();
}

Rect Image::PictureRoom(const Rect& rect) const {
    const Surface& surface = GetSurface();
    const float frame = surface.Border.A > 0 ? surface.BorderWidth : 0;
    // The deeper inset counts on each side, not the sum: padding of 2 with a border of 3 gives 3.
    return Style().Padding.Inside(rect).Intersection(rect.Grown(-frame));
}

void Image::Paint(DrawList& list, const Rect& rect) {
    if (!_picture) return;
    const Rect room = PictureRoom(rect);
    list.Push();
    if (_sweep < 1) list.Sweep(rect.Center(), _sweep);
    // `rect` starts at 0, so `room.X` is the inset on the left. A radius of 12 with an inset of 5
    // leaves 7, which keeps the corners concentric.
    list.AddPicture(room, *_picture, {_color, std::max(0.0f, GetSurface().Radius - room.X)});
    list.Pop();
}

std::optional<Rect> Image::OpaquePart() const {
    const bool isOpaque = _picture && _picture->Backdrop && _picture->Backdrop->A >= 1 && _picture->Backdrop2.A >= 1;
    // A tint that lets light through or an unfinished sweep leaves gaps, so only what the plain
    // box covers is reported then.
    if (!IsEnabled() || !isOpaque || _color.A < 1 || _sweep < 1) return Box::OpaquePart();
    // The backdrop fills the room.
    const Rect room = PictureRoom({0, 0, Size().x, Size().y});
    // The rounded corners are not covered, so the rectangle has to keep within them.
    return WithinCorners(room, std::max(0.0f, GetSurface().Radius - room.X));
}

std::string Image::Fault() const {
    return _picture || _key.empty() ? "" : fmt::format("there is no picture '{}'", _key);
}

}  // namespace engine
