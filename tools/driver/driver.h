#pragma once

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

    /// Game time passes at most this many times as fast as real time, so that servers can keep up; 0 is no limit.
    float Speed = 0;

    /// These fail when the target is not visible, or something covers it.
    void Tap(std::string_view target);
    void Hold(std::string_view target, float seconds);
    /// By interface units.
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
    bool RunUntil(const std::function<bool()>& condition, float seconds);
    Vec2 PressOn(std::string_view target);
    void Point(PointerEvent::Kind kind, Vec2 position);

    Application& _application;
    std::vector<std::string> _errors;
    LogHook _hook;
};

}  // namespace engine
