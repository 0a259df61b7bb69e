/*
 * Turns SDL events into the engine's input events, or into nothing where the engine has no use for
 * them. `Translate` brings positions to pixels and sends every finger and mouse event through
 * `Point`, which lets one pointer press at a time and remembers where it was. Wheel events and the
 * cancel on a lost focus use that remembered position. Keys go through a table of bindings
 * instead.
 */
#include "engine/platform/input_translator.h"

#include <SDL_events.h>

#include <array>
#include <limits>

namespace engine {
namespace {

// Stands for the mouse among the finger ids, so that `_pressing` can hold either.
constexpr int64_t mouse = std::numeric_limits<int64_t>::min();

struct Binding {
    SDL_Keycode Code;
    Key Meaning;
    /// One of these must be down.
    int Modifiers = 0;
};

constexpr int shortcut = KMOD_CTRL | KMOD_GUI;
// The first match wins. Letters need a modifier here; without one they arrive as typed text.
constexpr std::array<Binding, 18> bindings{{
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_a, Key::SelectAll, shortcut},
    {SDLK_c, Key::Copy, shortcut},
    {SDLK_x, Key::Cut, shortcut},
    {SDLK_v, Key::Paste, shortcut},
    {SDLK_INSERT, Key::Paste, KMOD_SHIFT},
}};

std::optional<InputEvent> TranslateKey(const SDL_Keysym& key) {
    // Under a layout that is not Latin, the shortcuts stay where an English keyboard has them.
    const bool isForeignLetter =
        key.sym > SDLK_DELETE && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
    // Letter scancodes run in alphabetical order: the key two after A gives `SDLK_c`, so Ctrl with
    // it copies. A Latin layout keeps its own letters, since their codes lie below `SDLK_DELETE`.
    const SDL_Keycode code = isForeignLetter ? SDLK_a + (key.scancode - SDL_SCANCODE_A) : key.sym;
    for (const Binding& binding : bindings) {
        // Any one bit of the mask is enough, so either Ctrl key will do. A binding with 0 matches
        // whatever is held.
        if (binding.Code == code && (binding.Modifiers == 0 || (key.mod & binding.Modifiers) != 0)) {
            return KeyEvent{binding.Meaning, (key.mod & KMOD_SHIFT) != 0};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<InputEvent> InputTranslator::Translate(const SDL_Event& event, Vec2 points, Vec2 pixels) {
    using Kind = PointerEvent::Kind;
    const auto finger = [&](Kind kind) {
        // SDL gives fingers as fractions of the window: 0.5 across 1080 pixels is 540.
        return Point(kind, event.tfinger.fingerId, Vec2{event.tfinger.x, event.tfinger.y} * pixels);
    };
    const auto button = [&](Kind kind) {
        if (event.button.button != SDL_BUTTON_LEFT) return std::optional<InputEvent>{};
        // The mouse comes in points: 100 in a window of 800 points and 1600 pixels is 200.
        return Point(kind, mouse, Vec2{event.button.x, event.button.y} * pixels / points);
    };

    switch (event.type) {
        case SDL_FINGERDOWN: return finger(Kind::Down);
        case SDL_FINGERMOTION: return finger(Kind::Move);
        case SDL_FINGERUP: return finger(Kind::Up);
        case SDL_MOUSEBUTTONDOWN: return button(Kind::Down);
        case SDL_MOUSEBUTTONUP: return button(Kind::Up);
        case SDL_MOUSEMOTION: return Point(Kind::Move, mouse, Vec2{event.motion.x, event.motion.y} * pixels / points);
        case SDL_MOUSEWHEEL: return WheelEvent{_position, {event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_KEYDOWN: return TranslateKey(event.key.keysym);
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        case SDL_WINDOWEVENT:
            // The release may go to another window, so a press ends here, at its last position.
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST || !_pressing) return std::nullopt;
            return Point(Kind::Cancel, *_pressing, _position);
        default: return std::nullopt;
    }
}

std::optional<InputEvent> InputTranslator::Point(PointerEvent::Kind kind, int64_t pointer, Vec2 position) {
    using Kind = PointerEvent::Kind;
    const bool isHovering = kind == Kind::Move && pointer == mouse;
    // During a press, other pointers are ignored. Otherwise a press must begin, or the mouse
    // hover: if finger 2 lands while finger 1 is down, its moves stay ignored even after finger 1
    // lifts.
    if (_pressing ? *_pressing != pointer : kind != Kind::Down && !isHovering) return std::nullopt;
    // A move leaves the press as it is; `Up` and `Cancel` both end it.
    if (kind != Kind::Move) _pressing = kind == Kind::Down ? std::optional{pointer} : std::nullopt;
    _position = position;
    return PointerEvent{kind, position};
}

}  // namespace engine
