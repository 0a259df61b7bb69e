#pragma once

#include <vector>

#include "engine/platform/input_events.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer.h"

namespace engine {

class Canvas;
class InputField;

/// Hands the pointer and the keyboard to the controls that they are meant for.
class InputRouter {
public:
    explicit InputRouter(Canvas& canvas) : _canvas(canvas) {}

    void Route(const InputEvent& event);

    /// The pointer as it was last seen, in interface units.
    const Press& Pointer() const { return _press; }
    bool IsPressed() const { return _phase != Phase::Up; }

    /// The field that has the keyboard, or null.
    InputField* Focused() const { return _focused.Get(); }
    void SetFocus(InputField* field);
    /// Keys pressed while no field has the keyboard.
    Event<Key> UnusedKey;

private:
    enum class Phase { Up, Down, Dragging };
    using Hook = void (PointerHandler::*)(const Press&);

    void Take(const PointerEvent& event);
    void Take(const WheelEvent& event);
    void Take(const KeyEvent& event);
    void Take(const TextEvent& event);

    void Begin();
    void Move();
    void End(bool mayClick);
    void BeginDrag();
    void Leave();
    void Send(const Handle<Node>& node, Hook hook) const;
    std::vector<Handle<Node>> HandlersAt(Vec2 point) const;

    Canvas& _canvas;
    Press _press;
    Phase _phase = Phase::Up;
    /// The nodes with handlers under the press, innermost first.
    std::vector<Handle<Node>> _chain;
    Handle<Node> _pressed, _dragged;
    Handle<InputField> _focused;
    bool _isOnWorld = false;
    bool _hasLeft = false;
};

}  // namespace engine
