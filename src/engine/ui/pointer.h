#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/math.h"

namespace engine {

/// A moment of a press, in interface units.
struct Press {
    Vec2 Position{0};
    Vec2 PressPosition{0};
    /// The movement since the last event.
    Vec2 Delta{0};
};

/// A second base for a component on a box that wants the pointer.
///
/// A press goes to the enabled handlers of the nearest node at or above the box that was hit: down, perhaps exit, up,
/// and click if it ended where it began. A drag goes to the nearest handler at or above it that wants it, so a swipe
/// that starts on a card scrolls its list; the card then gets exit, up and no click. Up comes before a drag's end.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const Press&) {}
    virtual void OnPointerExit(const Press&) {}
    virtual void OnPointerUp(const Press&) {}
    virtual void OnPointerClick(const Press&) {}

    virtual bool WantsDrag(const Press&) { return false; }
    virtual void OnBeginDrag(const Press&) {}
    virtual void OnDrag(const Press&) {}
    virtual void OnEndDrag(const Press&) {}

    /// Any press at or below the node, whoever gets it.
    virtual void OnPressWithin() {}
    /// Notches of the wheel, positive upwards. Returns whether it used them.
    virtual bool OnWheel(float) { return false; }
};

/// The node's enabled handlers.
std::vector<PointerHandler*> HandlersOn(const Node& node);

/// The pointer as events, for code that lives on another node. It takes drags only if something listens to them.
class PointerEvents : public Component, public PointerHandler {
public:
    Event<const Press&> Down, Exit, Up, Click, BeginDrag, Drag, EndDrag;

    void OnPointerDown(const Press& press) override { Down(press); }
    void OnPointerExit(const Press& press) override { Exit(press); }
    void OnPointerUp(const Press& press) override { Up(press); }
    void OnPointerClick(const Press& press) override { Click(press); }
    bool WantsDrag(const Press&) override { return !(BeginDrag.IsEmpty() && Drag.IsEmpty() && EndDrag.IsEmpty()); }
    void OnBeginDrag(const Press& press) override { BeginDrag(press); }
    void OnDrag(const Press& press) override { Drag(press); }
    void OnEndDrag(const Press& press) override { EndDrag(press); }
};

}  // namespace engine
