#pragma once

#include <cstdint>
#include <optional>

#include "engine/platform/input_events.h"

union SDL_Event;

namespace engine {

/// Turns the system's events into the engine's. One pointer is down at a time: the mouse, or the first finger.
class InputTranslator {
public:
    /// `points` is the window's size as the system counts it, which on a dense display is less than `pixels`.
    std::optional<InputEvent> Translate(const SDL_Event& event, Vec2 points, Vec2 pixels);

private:
    std::optional<InputEvent> Point(PointerEvent::Kind kind, int64_t pointer, Vec2 position);

    std::optional<int64_t> _pressing;
    Vec2 _position{0};
};

}  // namespace engine
