#include "engine/application.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/content/catalogue.h"
#include "engine/platform/device.h"
#include "engine/platform/memory.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "engine/render/atlas.h"
#include "engine/render/gl/kept_programs.h"
#include "engine/render/interface_renderer.h"
#include "engine/render/mesh2d.h"
#include "engine/render3d/world_renderer.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_router.h"
#include "engine/ui/register_ui.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// After a stall, game time moves on by this much at most, so that nothing leaps.
constexpr float longestFrame = 1.0f / 3;
constexpr int fallbackFrameRate = 60;
/// Even a still screen is drawn this often, since the system may have discarded the window's pixels.
constexpr double longestUndrawn = 0.25;

Canvas& SizedCanvas() {
    Canvas& canvas = World::Get<Canvas>();
    canvas.SetPixelSize(World::Get<Window>().Size());
    return canvas;
}

gl::Surface Render() {
    const gl::Surface surface = World::Get<Window>().BeginFrame();
    World::Get<Atlas>().Trim();
    const DrawList* interface = nullptr;
    bool isPainted = false;
    const auto paintInterface = [&] {
        if (std::exchange(isPainted, true)) return;
        Guarded("painting the interface", [&] { interface = &SizedCanvas().Draw(); });
    };
    // An interface that may hide the world is painted first, to learn whether it does. Any other is painted while a
    // software rasteriser fills the world's pixels; should it now hide them, they were filled for nothing.
    if (World::Get<Canvas>().MayHideAll()) paintInterface();
    // The world covers the whole window whenever it draws.
    bool isCovered = false;
    if (!interface || !interface->Geometry().IsOpaque) {
        Guarded("drawing the world", [&] { isCovered = World::Get<WorldRenderer>().Draw(surface, paintInterface); });
    }
    paintInterface();
    if (!isCovered) surface.Clear(Color::Black);
    if (interface) World::Get<InterfaceRenderer>().Draw(*interface, surface);
    World::Get<WorldRenderer>().EndFrame();
    return surface;
}

}  // namespace

Application::Application(const Options& options) {
    KeepLargeBlocksApart();
    Catalogue::PrepareBuiltIn();
    // A faulty deployment file or data folder is told before a missing display. The window comes before the services
    // that draw, so that it ends after them: they hold objects of its GL context.
    ProvidePlatform(options);
    gl::KeepProgramsIn(options.DataFolder / "programs");
    const auto size = options.Width > 0 ? std::optional{glm::ivec2{options.Width, options.Height}} : std::nullopt;
    Window& window =
        World::Provide(std::make_unique<Window>(options.IsDriven ? WindowMode::OffScreen : WindowMode::OnScreen, size));
    World::Get<Device>().Graphics = window.Graphics();
    window.LowMemory.Add(window, [] { World::Get<Atlas>().Clear(); });

    Registry& registry = World::Get<Registry>();
    RegisterUi(registry);
    RegisterRender3d(registry);
    RegisterAudio(registry);
    SizedCanvas();
}

Application::~Application() {
    gl::KeepProgramsIn({});
}

void Application::Run() {
    Window& window = World::Get<Window>();
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    while (!window.IsClosed()) {
        const Clock::time_point now = Clock::now();
        for (const InputEvent& event : window.Poll()) Send(event);
        Step(std::min(std::chrono::duration<float>(now - std::exchange(last, now)).count(), longestFrame));
        if (window.IsShown() && NeedsDrawing()) Draw();

        const int rate = _world.TargetFrameRate > 0 ? _world.TargetFrameRate : fallbackFrameRate;
        due = std::max(due + Clock::duration{std::chrono::seconds{1}} / rate, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

bool Application::NeedsDrawing() {
    bool isUnchanged = false;
    Guarded("painting the interface", [&] {
        const Mesh2d& mesh = SizedCanvas().Draw().Geometry();
        isUnchanged = std::exchange(_drawnRevision, mesh.Revision) == mesh.Revision && mesh.IsStill();
    });
    if (isUnchanged && _world.UnscaledTime() - _drawnTime < longestUndrawn) return false;
    _drawnTime = _world.UnscaledTime();
    return true;
}

void Application::Send(const InputEvent& event) {
    Guarded("input", [&] { SizedCanvas().Input().Route(event); });
}

void Application::Step(float realSeconds) {
    SizedCanvas();
    _world.Step(realSeconds);
}

void Application::Draw() {
    Render();
    World::Get<Window>().Present();
}

Bitmap Application::Capture() {
    Bitmap picture = Render().Read();
    MakeOpaque(picture.Pixels);
    return picture;
}

void Application::SaveCapture(const std::filesystem::path& file) {
    Render().SaveOpaquePng(file);
}

int RunProgram(std::span<const char* const> arguments, bool isDriven,
               const std::function<void(Application&, const Options&)>& run) {
    try {
        const Options options = ParseOptions(arguments.subspan(std::min<size_t>(arguments.size(), 1)), isDriven);
        Application application{options};
        run(application, options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "dunmarrow: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace engine
