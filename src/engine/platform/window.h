#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/input_events.h"
#include "engine/scene/event.h"
#include "engine/scene/world.h"

namespace engine {

namespace gl {
struct Surface;
}

struct GraphicsFacts;

enum class WindowMode { OnScreen, OffScreen };

/// The game's window and its GL context. Off screen it costs nothing until something is drawn.
class Window : public Service {
public:
    /// On screen, it throws `StartError` when there is no display or no GL. A size given here is the user's own
    /// choice, and `Resize` leaves it alone.
    explicit Window(WindowMode mode = WindowMode::OffScreen, std::optional<glm::ivec2> size = {});
    ~Window() override;

    /// In pixels.
    glm::ivec2 Size() const { return _size; }
    /// Sizes the window, within what the display can show; it never changes the display's mode.
    void Resize(glm::ivec2 size);
    glm::ivec2 DisplaySize() const;
    /// Stops the screen from going to sleep.
    void SetKeepAwake(bool keepAwake);
    bool KeepsAwake() const { return _keepsAwake; }

    /// While it is on, typing arrives as `TextEvent`s and a phone shows its keyboard.
    void SetTextInput(bool isOn);
    /// Off screen, the clipboard is the window's own.
    std::string Clipboard() const;
    void SetClipboard(const std::string& text);

    /// Ends the game after this frame.
    void Close() { _isClosed = true; }
    bool IsClosed() const { return _isClosed; }
    bool HasFocus() const { return _hasFocus; }
    /// What the system reports when the player leaves or comes back.
    void SetFocus(bool hasFocus);

    Event<bool> FocusChanged;
    Event<> LowMemory;

    /// Takes the system's events: raises those above, and gives the player's input.
    std::vector<InputEvent> Poll();
    /// False while it is minimised or in the background of a phone.
    bool IsShown() const { return _isShown; }
    /// Makes the GL context if need be, and gives what to draw the frame on.
    gl::Surface BeginFrame();
    void Present();
    /// Empty until there is a context.
    GraphicsFacts Graphics() const;

private:
    struct System;

    bool IsOnScreen() const { return _mode == WindowMode::OnScreen; }
    void Open();

    std::unique_ptr<System> _system;
    WindowMode _mode;
    glm::ivec2 _size;
    std::string _clipboard;
    bool _isSizeChosen;
    bool _keepsAwake = false;
    bool _hasFocus = true;
    bool _isShown = true;
    bool _isClosed = false;
};

}  // namespace engine
