/*
 * Shifts the content of a clipped box by an offset that is kept between zero and a range. Layout
 * measures the content and sets the range through ArrangeContent and SetExtent; Settle then goes
 * to a place that was sought, or fits the old offset to the new range. Drags, the wheel, flings
 * and glides work through Tick and the pointer methods. They all end in MoveTo, which alone stores
 * the offset, shifts the content and raises OnScrolled.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/content/element.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float barWidth = 5;
constexpr float shortestBar = 32;
/// The least padding: beside the bar, and elsewhere, where it keeps the children's shadows whole.
constexpr float gutter = 12;
constexpr float leastPadding = 3;
constexpr float wheelStep = 96;
constexpr float fastestFling = 4000;
constexpr float slowestFling = 20;
/// How quickly, for each second, a fling dies down and a glide closes in.
constexpr float friction = 3.5f;
constexpr float glideRate = 14;

}  // namespace

void ScrollView::Configure(const Attributes& attributes) {
    const int kind = attributes.Choice("scroll", {"vertical", "horizontal", "both"}, 0);
    // Vertical (0) gives {0, 1}, horizontal (1) gives {1, 0} and both (2) gives {1, 1}, so
    // multiplying by the axes blanks out a fixed one.
    _axes = {kind != 0, kind != 1};
    BoxStyle& style = EditStyle();
    style.ChildFlow = MainAxis() == 0 ? Flow::Row : Flow::Column;
    SetClips(true);
    Box::Configure(attributes);
    _barColor = attributes.GetColor("bar", Color::Clear);
    if (_barColor.A <= 0) return;
    Edges& padding = style.Padding;
    padding = {std::max(padding.Top, leastPadding), std::max(padding.Right, _axes.y > 0 ? gutter : leastPadding),
               std::max(padding.Bottom, _axes.x > 0 ? gutter : leastPadding), std::max(padding.Left, leastPadding)};
}

bool ScrollView::CanShrink(int axis) {
    return _axes[axis] > 0 || Box::CanShrink(axis);
}

void ScrollView::ArrangeContent(const Rect& room) {
    Rect content = room;
    if (_axes.x > 0) content.Width = std::max(room.Width, ContentWidth());
    if (_axes.y > 0) content.Height = std::max(room.Height, ContentHeight(content.Width));
    Box::ArrangeContent(content);
    SetExtent(content.Size(), room.Size());
}

void ScrollView::SetExtent(Vec2 content, Vec2 room) {
    _range = glm::max(content - room, 0.0f) * _axes;
    // A range under half a unit becomes 0, so a rounding remainder of 0.3 does not make the view
    // scrollable.
    _range *= glm::step(0.5f, _range);
    RequestSettle();
}

void ScrollView::Settle() {
    // The sought place is taken out before it is called, so it is used once. Without one, moving
    // to the present offset still clamps it to a range that may have shrunk.
    MoveTo(_sought ? std::exchange(_sought, nullptr)() : _offset);
}

void ScrollView::MoveTo(Vec2 offset) {
    offset = glm::any(glm::isnan(offset)) ? Vec2{0} : glm::clamp(offset, Vec2{0}, _range);
    // Stores the new offset and compares it with the old. Stopping when they are equal also ends
    // the round in which Settle calls MoveTo and MoveTo asks for another Settle.
    if (offset == std::exchange(_offset, offset)) return;
    SetContentShift(-offset);
    RequestSettle();
    OnScrolled();
}

// Stops any fling or glide, which would carry the view off again, and leaves the place to be
// worked out in Settle, when the range is known. A later call replaces one that still waits.
void ScrollView::Seek(std::function<Vec2()> place) {
    OnPressWithin();
    _sought = std::move(place);
    RequestSettle();
}

bool ScrollView::IsAtEnd() const {
    return _offset[MainAxis()] >= _range[MainAxis()] - 1;
}

void ScrollView::SetScrollOffset(Vec2 offset) {
    Seek([offset] { return offset; });
}

void ScrollView::ScrollToFraction(float fraction) {
    Seek([this, fraction] { return _range * fraction; });
}

void ScrollView::ScrollTo(Box& target) {
    Seek([this, target = Handle{target}] {
        // Adds the way from the view's middle to the box's: at offset 100, a centre at 350 in a
        // view 400 high gives 100 + 350 - 200 = 250. If the box is gone by then, the offset stays.
        return target ? _offset + ToLocal(target->ScreenRect().Center()) - Size() / 2.0f : _offset;
    });
}

void ScrollView::GlideTo(Vec2 offset) {
    _velocity = Vec2{0};
    _glideTarget = offset;
    RequestTicks();
}

bool ScrollView::WantsDrag(const Press& press) {
    // A swipe of 10 across and 15 down passes both tests, one of 4 across and 15 down only the
    // vertical one.
    const Vec2 way = glm::abs(press.Position - press.PressPosition);
    // A slanting swipe counts for both axes.
    return (_range.x > 0 && 2 * way.x >= way.y) || (_range.y > 0 && 2 * way.y >= way.x);
}

void ScrollView::OnBeginDrag(const Press&) {
    OnPressWithin();
    _isDragged = true;
    _draggedSinceTick = Vec2{0};
    RequestTicks();
}

void ScrollView::OnDrag(const Press& press) {
    const Vec2 step = (ToLocal(press.Position - press.Delta) - ToLocal(press.Position)) * _axes;
    _draggedSinceTick += step;
    MoveTo(_offset + step);
}

void ScrollView::OnEndDrag(const Press&) {
    _isDragged = false;
}

void ScrollView::OnPressWithin() {
    _velocity = Vec2{0};
    _glideTarget.reset();
}

bool ScrollView::OnWheel(float notches) {
    if (_range[MainAxis()] <= 0) return false;
    // Notches add to the glide under way, not to where it has got: two quick ones downwards from 0
    // aim at 192, if the range allows.
    Vec2 target = _glideTarget.value_or(_offset);
    target[MainAxis()] -= notches * wheelStep;
    GlideTo(glm::clamp(target, Vec2{0}, _range));
    return true;
}

bool ScrollView::Tick(float seconds) {
    if (seconds <= 0) return true;
    if (_isDragged) {
        const Vec2 latest = std::exchange(_draggedSinceTick, Vec2{0}) / seconds;
        // At 60 ticks a second the latest speed weighs one half, which evens out jerky events. A
        // finger held still brings the velocity down, so letting go then does not fling.
        _velocity = glm::clamp(Lerp(_velocity, latest, 30 * seconds), -fastestFling, fastestFling);
        return true;
    }
    if (_glideTarget) {
        // Layout may change the range, so it is brought up to date before the target is clamped.
        // Code that runs meanwhile may end the glide, hence the fallback to the offset.
        GetCanvas().Update();
        const Vec2 target = glm::clamp(_glideTarget.value_or(_offset), Vec2{0}, _range);
        const bool hasArrived = glm::distance(_offset, target) < 1;
        if (hasArrived) _glideTarget.reset();
        // The share of the way that is left depends on the time passed, not on the number of
        // ticks: about half after 0.05 seconds.
        MoveTo(hasArrived ? target : Lerp(target, _offset, std::exp(-glideRate * seconds)));
        return !hasArrived;
    }
    const Vec2 before = _offset;
    MoveTo(_offset + _velocity * seconds);
    _velocity *= std::exp(-friction * seconds);
    // A fling ends at an edge, where clamping leaves the offset unchanged, or once it is too slow.
    return _offset != before && glm::length(_velocity) > slowestFling;
}

void ScrollView::PaintOverChildren(DrawList& list, const Rect& rect) {
    const float inset = std::max(GetSurface().Radius, leastPadding);
    for (int axis = 0; axis < 2 && _barColor.A > 0; ++axis) {
        if (_range[axis] <= 0) continue;
        const float view = rect.Size()[axis];
        const float track = view - 2 * inset;
        Vec2 size{barWidth};
        // The bar is to its track as the view is to the content: a view of 400 with a range of 400
        // gets half the track.
        size[axis] = std::max(track * view / (view + _range[axis]), shortestBar);
        Vec2 origin = rect.Size() - (gutter + barWidth) / 2;
        origin[axis] = inset + (track - size[axis]) * _offset[axis] / _range[axis];
        list.AddRect({origin.x, origin.y, size.x, size.y}, {.Fill = _barColor, .Radius = barWidth});
    }
}

void ScrollIntoView(Box& box) {
    Canvas& canvas = World::Get<Canvas>();
    const Handle<Box> target = box;
    canvas.Update();
    // Goes from the innermost view outwards, with layout updated after each move, so that the next
    // view tests where the box lies now.
    for (Box* above = box.ParentBox(); above; above = above->ParentBox()) {
        auto* view = dynamic_cast<ScrollView*>(above);
        if (!view || view->ScreenRect().Contains(target->ScreenRect().Center())) continue;
        view->ScrollTo(*target);
        canvas.Update();
    }
}

}  // namespace engine
