/*
 * Keeps a box's style, surface and pose, and converts points between its own units and the screen.
 * Setters only mark the canvas as needing layout or paint, and it catches up later. Layout fills
 * `_rect` in the parent's units, and the pose is applied on top of it, so moving by pose costs a
 * repaint but no layout.
 */
#include "engine/ui/box.h"

#include <cmath>

#include "engine/content/element.h"
#include "engine/render/draw_list.h"
#include "engine/ui/box_layout.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

Vec2 Rotated(Vec2 point, float degrees) {
    if (degrees == 0) return point;
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

}  // namespace

Box::Box() : _canvas(World::Get<Canvas>()) {}

void Box::Configure(const Attributes& attributes) {
    _style.Read(attributes);
    _surface.Read(attributes);
    _motion.Read(attributes);
    _pose.Opacity = attributes.Float("opacity", 1);
    _pose.Rotation = attributes.Float("tilt");
    _isGrey = attributes.Bool("grey");
    // The default is the present value, so a derived class that has called SetClips beforehand
    // keeps its choice.
    _clips = attributes.Bool("clip", _clips);
    _order = attributes.Int("order");
    if (attributes.Has("blocks")) _blocks = attributes.Bool("blocks");
}

// Marks the layout before the caller writes, which works because layout runs later. Call it again
// for each later edit, as a write through a kept reference marks nothing.
BoxStyle& Box::EditStyle() {
    Relayout();
    return _style;
}

void Box::SetSize(Length width, Length height) {
    if (width == _style.Width && height == _style.Height) return;
    EditStyle().Width = width;
    _style.Height = height;
}

void Box::PlaceAt(Anchor anchor, Length x, Length y) {
    if (anchor == _style.AnchoredAt && x == _style.X && y == _style.Y) return;
    EditStyle().AnchoredAt = anchor;
    _style.X = x;
    _style.Y = y;
}

Surface& Box::EditSurface() {
    Repaint();
    return _surface;
}

void Box::SetBackground(Color top, Color bottom) {
    EditSurface().Top = top;
    _surface.Bottom = bottom;
}

void Box::SetPose(const Pose& pose) {
    if (pose != std::exchange(_pose, pose)) Repaint();
}

void Box::SetGrey(bool grey) {
    if (grey != std::exchange(_isGrey, grey)) Repaint();
}

void Box::SetContentShift(Vec2 shift) {
    if (shift != std::exchange(_contentShift, shift)) Repaint();
}

void Box::SetOrder(int order) {
    if (order != std::exchange(_order, order)) _canvas.NoteOrderChange();
}

void Box::CenterOn(Vec2 screenPoint) {
    _canvas.LayOut();
    // Scale and rotation leave the centre where it is, so only the offset has to be solved for:
    // without a parent, a layout centre of (50, 20) and a target of (200, 100) give (150, 80).
    SetOffset((_parent ? _parent->ToLocal(screenPoint) : screenPoint) - ParentShift() - _rect.Center());
}

Vec2 Box::ParentShift() const {
    return _parent ? _parent->_contentShift : Vec2{0};
}

// Applies zoom, then scale and rotation about the centre, then the move. With a rectangle of 40 by
// 20 at (100, 50), a zoom of 2, a neutral pose and no shift, local (20, 10) is (20, 10) away from
// the centre (120, 60) and lands on the corner (140, 70).
Vec2 Box::ToParent(Vec2 local) const {
    const Pose pose = ShownPose();
    const Vec2 fromCenter = (local * _style.Zoom - _rect.Size() / 2.0f) * pose.Scale;
    return Rotated(fromCenter, pose.Rotation) + _rect.Center() + pose.Offset + ParentShift();
}

// Undoes the steps of ToParent in reverse order, so a change to one must be mirrored in the other.
// Scale and zoom must not be 0.
Vec2 Box::FromParent(Vec2 point) const {
    const Pose pose = ShownPose();
    const Vec2 fromCenter = Rotated(point - _rect.Center() - pose.Offset - ParentShift(), -pose.Rotation);
    return (fromCenter / pose.Scale + _rect.Size() / 2.0f) / _style.Zoom;
}

Vec2 Box::ToScreen(Vec2 local) const {
    return _parent ? _parent->ToScreen(ToParent(local)) : ToParent(local);
}

Vec2 Box::ToLocal(Vec2 screenPoint) const {
    return FromParent(_parent ? _parent->ToLocal(screenPoint) : screenPoint);
}

// Bounds all four corners, since rotation can make any of them the outermost: 100 by 100 turned by
// 45 degrees gives about 141 by 141.
Rect Box::ScreenRect() const {
    _canvas.LayOut();
    Vec2 low = ToScreen(Vec2{0});
    Vec2 high = low;
    for (const Vec2 corner : {Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Vec2 point = ToScreen(corner * Size());
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect Box::VisibleRect() const {
    if (!IsActiveInHierarchy() || GetNode().IsDestroyed()) return {};
    Rect visible = ScreenRect().Intersection({0, 0, _canvas.Size().x, _canvas.Size().y});
    bool isLifted = false;
    for (const Box* box = this; box; box = box->ParentBox()) {
        if (box->ShownPose().Opacity <= 0) return {};
        if (box->_clips && !isLifted) visible = visible.Intersection(box->ScreenRect());
        // Set after the box's own clip is applied, so a raised box still clips itself but escapes
        // the clips above it.
        isLifted |= box->_order != 0;
    }
    return visible;
}

bool Box::SpillsOut(Rect local) const {
    const auto sticksOut = [](const Rect& inner, Vec2 size) {
        // Allows one unit of slack: in a width of 100, a right edge at 101 passes and one at 101.5
        // sticks out.
        return inner.X < -1 || inner.Y < -1 || inner.Right() > size.x + 1 || inner.Bottom() > size.y + 1;
    };
    bool isInFlow = true;
    for (const Box* box = this; box; box = box->ParentBox()) {
        const float zoom = box->_style.Zoom;
        local = {box->_rect.X + local.X * zoom, box->_rect.Y + local.Y * zoom, local.Width * zoom, local.Height * zoom};
        const Box* parent = box->ParentBox();
        // What code has moved, and what is scrolled or clipped, is where it is meant to be.
        if (box->_pose.Offset != Vec2{0} || (parent && parent->_clips)) return false;
        if (!parent) return sticksOut(local, _canvas.Size());
        // Once a box on the way up is anchored, the surfaces further out no longer count and only
        // the screen does.
        isInFlow &= box->_style.AnchoredAt == Anchor::None;
        if (isInFlow && parent->_surface.IsFilled() && sticksOut(local, parent->Size())) return true;
    }
    return false;
}

void Box::Repaint() {
    _canvas._needsPaint = true;
}

void Box::Relayout() {
    // The measures of every box above may depend on this one, so they are dropped too; those of
    // siblings stay.
    for (Box* box = this; box; box = box->ParentBox()) box->_measures = {};
    _canvas._needsLayout = true;
}

void Box::RequestSettle() {
    // The flag keeps the box from being listed twice, however often it asks.
    if (!std::exchange(_isUnsettled, true)) _canvas._unsettled.emplace_back(this);
}

void Box::RequestTicks() {
    if (!std::exchange(_isTicking, true)) _canvas._ticking.emplace_back(this);
}

float Box::ContentWidth() {
    return BoxLayout::ChildrenWidth(*this);
}

float Box::ContentHeight(float width) {
    return BoxLayout::ChildrenHeight(*this, width);
}

bool Box::CanShrink(int axis) {
    return BoxLayout::CanChildrenShrink(*this, axis);
}

void Box::ArrangeContent(const Rect& room) {
    if (!_children.empty()) BoxLayout::ArrangeChildren(*this, room);
}

std::optional<Rect> Box::OpaquePart() const {
    const Surface surface = ShownSurface();
    // Both background colours must be fully opaque, because one see-through end is enough to let
    // what lies behind show.
    if (!IsEnabled() || surface.Top.A < 1 || surface.Bottom.A < 1) return std::nullopt;
    return WithinCorners({0, 0, Size().x, Size().y}, surface.Radius);
}

}  // namespace engine
