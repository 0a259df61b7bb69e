#pragma once

#include <string>
#include <variant>

#include "engine/scene/math.h"

namespace engine {

/// The first finger, or the mouse with its left button. The mouse also moves while it is up.
struct PointerEvent {
    /// `Cancel` ends a press without a click, as when the window loses the focus.
    enum class Kind { Down, Move, Up, Cancel };

    Kind Type = Kind::Move;
    /// Pixels from the window's top left.
    Vec2 Position{0};
};

/// A turn of the mouse wheel.
struct WheelEvent {
    Vec2 Position{0};
    /// Notches; positive towards the right and the top of the content.
    Vec2 Steps{0};
};

/// The keys that mean something, with the shortcuts already recognised. A phone's back button is `Escape`.
enum class Key { Backspace, Delete, Left, Right, Up, Down, Home, End, Enter, Escape, Tab, SelectAll, Copy, Cut, Paste };

/// A key went down, or repeats.
struct KeyEvent {
    Key Pressed = Key::Escape;
    bool IsShiftDown = false;
};

/// Typed characters, in UTF-8.
struct TextEvent {
    std::string Text;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent>;

}  // namespace engine
