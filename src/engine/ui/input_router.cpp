/*
 * Turns window events into calls on pointer handlers and on the focused field. Route picks the
 * Take overload for the event, and a press then runs from Begin through Move to End. Begin fixes
 * the chain of nodes that the press may concern, and later steps choose from that chain even when
 * the pointer has moved elsewhere. A press that hits no box belongs to the world and is reported
 * through the canvas.
 */
#include "engine/ui/input_router.h"

#include <algorithm>

#include "engine/platform/window.h"
#include "engine/ui/box_tree.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"

namespace engine {
namespace {

/// How far a finger may wander and still be tapping.
constexpr float dragThreshold = 10;

// Handles are kept for the length of a press, during which their nodes may be hidden or destroyed.
bool IsShowing(const Handle<Node>& node) {
    return node && node->IsActiveInHierarchy() && !node->IsDestroyed();
}

}  // namespace

void InputRouter::Route(const InputEvent& event) {
    Guarded("input", [&] { std::visit([this](const auto& kind) { Take(kind); }, event); });
}

void InputRouter::SetFocus(InputField* field) {
    if (field == Focused()) return;
    // The new field is recorded before either field is told, so their handlers see the final
    // state. The old one is told last, so an OnEndEdit handler can move the focus again without
    // being overruled here.
    const Handle<InputField> previous = std::exchange(_focused, field);
    if (auto* window = World::Find<Window>()) window->SetTextInput(field != nullptr);
    if (field) field->SetFocused(true);
    if (previous) previous->SetFocused(false);
}

void InputRouter::Take(const PointerEvent& event) {
    using Kind = PointerEvent::Kind;
    // A new press first ends one that is still open, without a click.
    if (event.Type == Kind::Cancel || event.Type == Kind::Down) End(false);
    if (event.Type == Kind::Cancel) return;
    const Vec2 position = event.Position / _canvas.PixelsPerUnit();
    _press.Delta = position - std::exchange(_press.Position, position);
    if (event.Type == Kind::Down) return Begin();
    // A release at a new position counts as a move first, so it can still start a drag or leave
    // the pressed node.
    if (IsPressed() && _press.Delta != Vec2{0}) Move();
    if (event.Type == Kind::Up) End(true);
}

void InputRouter::Take(const WheelEvent& event) {
    // Sideways steps count only when there are no vertical ones.
    const float notches = event.Steps.y != 0 ? event.Steps.y : -event.Steps.x;
    for (const Handle<Node>& node : HandlersAt(event.Position / _canvas.PixelsPerUnit())) {
        for (PointerHandler* handler : HandlersOn(*node)) {
            if (handler->OnWheel(notches)) return;
        }
    }
}

void InputRouter::Take(const KeyEvent& event) {
    if (_focused) return _focused->PressKey(event);
    UnusedKey(event.Pressed);
}

void InputRouter::Take(const TextEvent& event) {
    if (_focused) _focused->Type(event.Text);
}

void InputRouter::Begin() {
    _press = {_press.Position, _press.Position};
    _phase = Phase::Down;
    _hasLeft = false;
    _isOnWorld = !_canvas.HitTest(_press.Position);
    _chain = HandlersAt(_press.Position);
    _pressed = _chain.empty() ? nullptr : _chain.front();
    _dragged = nullptr;
    // The old field loses focus before the pressed node hears of the press.
    if (_focused && _pressed != Handle{_focused->GetNode()}) SetFocus(nullptr);
    _canvas.AnyDown(_press.Position, !_isOnWorld);
    if (_isOnWorld) _canvas.WorldDown(_press);
    for (const Handle<Node>& node : _chain) {
        for (PointerHandler* handler : HandlersOn(*node)) handler->OnPressWithin();
    }
    Send(_pressed, &PointerHandler::OnPointerDown);
}

void InputRouter::Move() {
    // The distance must exceed 10 units: a move of (6, 8) is still a tap, while (6, 9) may start a
    // drag.
    if (_phase == Phase::Down && glm::distance(_press.Position, _press.PressPosition) > dragThreshold) BeginDrag();
    if (_pressed && !_hasLeft && std::ranges::count(HandlersAt(_press.Position), _pressed) == 0) Leave();
    if (_phase != Phase::Dragging) return;
    if (_isOnWorld) _canvas.WorldDrag(_press);
    if (IsShowing(_dragged)) Send(_dragged, &PointerHandler::OnDrag);
}

void InputRouter::BeginDrag() {
    const auto taker = std::ranges::find_if(_chain, [this](const Handle<Node>& node) {
        return IsShowing(node) &&
               std::ranges::any_of(HandlersOn(*node), [this](PointerHandler* one) { return one->WantsDrag(_press); });
    });
    // When nobody wants the drag the phase stays Down, so the next move asks again and a release
    // can still click.
    if (taker == _chain.end() && !_isOnWorld) return;
    _phase = Phase::Dragging;
    // What is dragged catches up with the finger.
    _press.Delta = _press.Position - _press.PressPosition;
    // A press on the world has an empty chain, so there is no taker to dereference.
    if (_isOnWorld) return;
    _dragged = *taker;
    // An outer node that takes the drag ends the inner node's hope of a click.
    if (_dragged != _pressed) Leave();
    Send(_dragged, &PointerHandler::OnBeginDrag);
}

void InputRouter::Leave() {
    // Sent at most once per press; coming back does not undo it.
    if (!std::exchange(_hasLeft, true)) Send(_pressed, &PointerHandler::OnPointerExit);
}

void InputRouter::End(bool mayClick) {
    // Closing the phase first makes a nested or repeated call return at once.
    const Phase phase = std::exchange(_phase, Phase::Up);
    if (phase == Phase::Up) return;
    if (!mayClick || !IsShowing(_pressed)) Leave();
    const bool isClick = mayClick && phase == Phase::Down;
    if (_isOnWorld) _canvas.WorldUp(_press);
    if (_isOnWorld && isClick) _canvas.WorldClick(_press);
    Send(_pressed, &PointerHandler::OnPointerUp);
    if (isClick && !_hasLeft) Send(_pressed, &PointerHandler::OnPointerClick);
    Send(_dragged, &PointerHandler::OnEndDrag);
}

void InputRouter::Send(const Handle<Node>& node, Hook hook) const {
    if (!node || node->IsDestroyed()) return;
    for (PointerHandler* handler : HandlersOn(*node)) Guarded("pointer", [&] { (handler->*hook)(_press); });
}

std::vector<Handle<Node>> InputRouter::HandlersAt(Vec2 point) const {
    std::vector<Handle<Node>> chain;
    const Box* hit = _canvas.HitTest(point);
    for (Node* node = hit ? &hit->GetNode() : nullptr; node; node = node->Parent()) {
        // The node that stops presses is itself included, but none of its ancestors are.
        if (!HandlersOn(*node).empty()) chain.emplace_back(node);
        if (const Box* box = node->Find<Box>(); box && BoxTree::StopsPresses(*box)) break;
    }
    return chain;
}

}  // namespace engine
