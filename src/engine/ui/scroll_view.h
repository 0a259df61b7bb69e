#pragma once

#include <optional>

#include "engine/ui/box.h"
#include "engine/ui/pointer.h"

namespace engine {

/// A column, row or grid that may be longer than its box, and is moved by dragging or by the wheel.
class ScrollView : public Box, public PointerHandler {
public:
    /// After the offset has changed.
    Event<> OnScrolled;

    /// How far the content is scrolled from its start, and how far it can be.
    Vec2 ScrollOffset() const { return _offset; }
    Vec2 ScrollRange() const { return _range; }
    bool IsAtEnd() const;

    // These count what has been added to the content in this frame, and may be called while the view is hidden.

    void SetScrollOffset(Vec2 offset);
    /// 0 is the top or left, 1 the far end.
    void ScrollToFraction(float fraction);
    void ScrollToStart() { ScrollToFraction(0); }
    void ScrollToEnd() { ScrollToFraction(1); }
    /// Brings a box of the content as near to the middle as it can.
    void ScrollTo(Box& target);
    /// Moves there over a few frames; a press stops it.
    void GlideTo(Vec2 offset);

    bool WantsDrag(const Press& press) override;
    void OnBeginDrag(const Press&) override;
    void OnDrag(const Press& press) override;
    void OnEndDrag(const Press&) override;
    void OnPressWithin() override;
    bool OnWheel(float notches) override;

protected:
    void Configure(const Attributes& attributes) override;
    bool CanShrink(int axis) override;
    void ArrangeContent(const Rect& room) override;
    void PaintOverChildren(DrawList& list, const Rect& rect) override;
    void Settle() override;
    bool Tick(float seconds) override;

    /// 0 when it scrolls sideways only, otherwise 1.
    int MainAxis() const { return _axes.y > 0 ? 1 : 0; }
    void SetExtent(Vec2 content, Vec2 room);
    /// Scrolls to what `place` gives, once layout is done.
    void Seek(std::function<Vec2()> place);

private:
    void MoveTo(Vec2 offset);

    /// 1 on each axis that scrolls.
    Vec2 _axes{0, 1};
    Vec2 _offset{0}, _range{0}, _velocity{0}, _draggedSinceTick{0};
    std::optional<Vec2> _glideTarget;
    std::function<Vec2()> _sought;
    Color _barColor;
    bool _isDragged = false;
};

/// Scrolls every view that holds the box until the box shows.
void ScrollIntoView(Box& box);

}  // namespace engine
