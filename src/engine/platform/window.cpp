#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include <cstdlib>

#include "engine/platform/device.h"
#include "engine/platform/input_translator.h"
#include "engine/platform/options.h"
#include "engine/render/gl/gl.h"

#ifdef __SANITIZE_ADDRESS__
/// The D-Bus library leaks when SDL looks for the desktop's bus on a display that has none.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

/// The sanitizer follows every thread-local block that a loaded library asks for, and guesses the size of some from
/// the words before them. Where the graphics driver's block happens to lie at such a place, it reads a size from
/// nothing, and the leak check at exit crashes. The driver's blocks hold nothing of the game's, so they are not
/// followed.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// It would also fork to launch a bus, and that child hangs if another thread was inside the sanitizer's allocator.
[[gnu::constructor]] static void LaunchNoBus() {
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}
#endif

namespace engine {
namespace {

constexpr glm::ivec2 defaultSize{1280, 720};
constexpr glm::ivec2 smallestSize{480, 270};
constexpr glm::ivec2 offScreenDisplay{1920, 1080};

void StartVideo(bool isOnScreen) {
    if (isOnScreen) {
        // Left to itself, SDL falls back on a driver that shows nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    } else {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw StartError(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
    }
}

/// Mesa holds memory in its globals, which a leak checker reports as lost once the library has been unloaded.
void KeepMesaLoaded() {
    const auto keep = [](dl_phdr_info* library, size_t, void*) {
        const std::string_view name = library->dlpi_name;
        if (name.ends_with("_dri.so") || name.find("_mesa.so") != std::string_view::npos) {
            dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
    };
    dl_iterate_phdr(keep, nullptr);
}

GraphicsFacts ReadGraphicsFacts() {
    const auto text = [](GLenum name) { return std::string{reinterpret_cast<const char*>(glGetString(name))}; };
    GraphicsFacts facts{.Api = "OpenGLES3", .Name = text(GL_RENDERER), .Version = text(GL_VERSION), .ShaderLevel = 30};
    SDL_GetDisplayDPI(0, &facts.Dpi, nullptr, nullptr);
    return facts;
}

}  // namespace

/// What the system gives, in the order of making.
struct Window::System {
    ScopeExit Video{[] { SDL_QuitSubSystem(SDL_INIT_VIDEO); }};
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> Frame{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> Context{nullptr, SDL_GL_DeleteContext};
    /// SDL's own off-screen surface cannot change its size.
    std::optional<gl::RenderTarget> OffScreen;
    InputTranslator Input;
};

Window::Window(WindowMode mode, std::optional<glm::ivec2> size)
    : _mode(mode), _size(size.value_or(defaultSize)), _isSizeChosen(size.has_value()) {
    if (IsOnScreen()) Open();
}

Window::~Window() = default;

void Window::Open() {
    StartVideo(IsOnScreen());
    auto system = std::make_unique<System>();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);

    const glm::ivec2 size = IsOnScreen() ? _size : smallestSize;
    system->Frame.reset(SDL_CreateWindow("Dunmarrow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (system->Frame) system->Context.reset(SDL_GL_CreateContext(system->Frame.get()));
    if (!system->Context) throw StartError(fmt::format("OpenGL ES 3.0 is not available ({})", SDL_GetError()));
    _system = std::move(system);
    KeepMesaLoaded();
    if (!IsOnScreen()) return;

    SDL_SetWindowMinimumSize(_system->Frame.get(), std::min(smallestSize.x, size.x), std::min(smallestSize.y, size.y));
    SDL_GL_GetDrawableSize(_system->Frame.get(), &_size.x, &_size.y);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

GraphicsFacts Window::Graphics() const {
    return _system ? ReadGraphicsFacts() : GraphicsFacts{};
}

void Window::Resize(glm::ivec2 size) {
    if (_isSizeChosen) return;
    size = glm::max(size, smallestSize);
    if (!IsOnScreen()) {
        _size = size;
        return;
    }
    SDL_Window* frame = _system->Frame.get();
    SDL_Rect room{0, 0, size.x, size.y};
    SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(frame), &room);
    const Vec2 fit = Vec2{room.w, room.h} / Vec2{size};
    size = glm::round(Vec2{size} * std::min({fit.x, fit.y, 1.0f}));
    SDL_SetWindowSize(frame, size.x, size.y);
    SDL_GL_GetDrawableSize(frame, &_size.x, &_size.y);
}

glm::ivec2 Window::DisplaySize() const {
    SDL_DisplayMode mode{.w = offScreenDisplay.x, .h = offScreenDisplay.y};
    if (IsOnScreen()) SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_system->Frame.get()), &mode);
    return {mode.w, mode.h};
}

void Window::SetKeepAwake(bool keepAwake) {
    _keepsAwake = keepAwake;
    if (IsOnScreen()) keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::SetTextInput(bool isOn) {
    if (IsOnScreen()) isOn ? SDL_StartTextInput() : SDL_StopTextInput();
}

std::string Window::Clipboard() const {
    if (!IsOnScreen()) return _clipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text{SDL_GetClipboardText(), SDL_free};
    return text ? text.get() : "";
}

void Window::SetClipboard(const std::string& text) {
    _clipboard = text;
    if (IsOnScreen()) SDL_SetClipboardText(text.c_str());
}

void Window::SetFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) != hasFocus) FocusChanged(hasFocus);
}

std::vector<InputEvent> Window::Poll() {
    std::vector<InputEvent> input;
    if (!IsOnScreen()) return input;

    SDL_Window* frame = _system->Frame.get();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        const int change = event.type == SDL_WINDOWEVENT ? event.window.event : int{SDL_WINDOWEVENT_NONE};
        if (event.type == SDL_QUIT) Close();
        if (event.type == SDL_APP_LOWMEMORY) LowMemory();
        if (change == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true);
        if (change == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false);
        if (change == SDL_WINDOWEVENT_SIZE_CHANGED) SDL_GL_GetDrawableSize(frame, &_size.x, &_size.y);

        glm::ivec2 points;
        SDL_GetWindowSize(frame, &points.x, &points.y);
        if (auto translated = _system->Input.Translate(event, points, _size)) input.push_back(std::move(*translated));
    }
    _isShown = (SDL_GetWindowFlags(frame) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
    return input;
}

gl::Surface Window::BeginFrame() {
    if (IsOnScreen()) return {0, _size.x, _size.y};
    if (!_system) Open();
    std::optional<gl::RenderTarget>& target = _system->OffScreen;
    if (!target || !target->HasSize(_size.x, _size.y)) target.emplace(_size.x, _size.y);
    return target->AsSurface();
}

void Window::Present() {
    if (IsOnScreen()) {
        SDL_GL_SwapWindow(_system->Frame.get());
    } else if (_system) {
        glFinish();
    }
}

}  // namespace engine
