#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/input_events.h"
#include "engine/platform/log.h"
#include "engine/scene/node.h"

namespace engine {

class Application;

/// What the driver was told to do cannot be done.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the game as a player would, through real input and hit-testing. Frames run only inside its calls.
///
/// A target is `#Id`, `#Ancestor/Id`, or a visible label's whole text in double quotes; `@N` after it takes the Nth
/// visible match, from 0. A call that fails throws `DriverError`.
class Driver {
public:
    static constexpr float defaultTimeout = 30;

    explicit Driver(Application& application);

    /// Game time passes at most this many times as fast as real time, so that servers can keep up. At 0 only a long
    /// wait is held back, enough for another thread to answer.
    float Speed = 0;

    /// These give the target half a second to ease in, and fail if it is then not visible, or covered. Of several
    /// matches they take the first that is not covered.
    void Tap(std::string_view target);
    void Hold(std::string_view target, float seconds);
    /// Taps the target each time that it is visible, until the goal is. Each wait may take `seconds`.
    void Repeat(std::string_view target, std::string_view goal, float seconds = defaultTimeout);
    /// By pixels, which at the usual size are interface units. It comes to rest before it lets go.
    void Drag(std::string_view target, float dx, float dy);
    /// Into the text field that has the focus.
    void Type(std::string_view text);
    void Press(Key key);

    /// These run frames until the target is visible, is not, or the condition holds.
    Node& Wait(std::string_view target, float seconds = defaultTimeout);
    void Gone(std::string_view target, float seconds = defaultTimeout);
    void WaitUntil(const std::function<bool()>& condition, float seconds = defaultTimeout);
    void Run(float seconds);
    void RunFrames(int count = 1);

    bool IsVisible(std::string_view target) const;
    /// The visible node that the target names.
    Node& Find(std::string_view target) const;
    /// The visible texts as drawn, in drawing order; with a target, those at or below it.
    std::vector<std::string> Texts(std::string_view target = {}) const;
    /// The first of those.
    std::string Text(std::string_view target) const;
    /// Every error logged since the driver was made.
    const std::vector<std::string>& Errors() const { return _errors; }
    void Shot(const std::filesystem::path& file);

private:
    void RunFrame(float speed);
    bool RunUntil(const std::function<bool()>& condition, float seconds);
    Vec2 PressOn(std::string_view target);
    void Point(PointerEvent::Kind kind, Vec2 position);

    Application& _application;
    std::chrono::steady_clock::time_point _frameDue;
    std::vector<std::string> _errors;
    LogHook _hook;
};

}  // namespace engine
